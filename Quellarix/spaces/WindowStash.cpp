#include "Quellarix/spaces/WindowStash.h"

#include "Platform/core/Value.h"
#include "Platform/skylight/BridgedOperation.h"
#include "Platform/skylight/Constants.h"
#include "Quellarix/spaces/SkyLightBridgedOperation.h"
#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

#include <QVariantMap>

namespace quellarix {

namespace {

constexpr qint32 kStashLevel = 400;
constexpr qint32 kCreateOptions = 1;
constexpr qint32 kAddWindowsOptions = 7;

std::expected<void, WindowSpaceError> run(QLatin1StringView className, QLatin1StringView initializer,
                                          const QVariantList& arguments) {
    const auto operation = SkyLightBridgedOperation::make(QString(className), QString(initializer), arguments);
    if (!operation) return std::unexpected(operation.error());
    return operation->perform();
}

}  // namespace

std::expected<quint64, WindowSpaceError> WindowStash::createSpace() {
    const QString className(platform::kSLSBridgedSpaceCreateOperation);
    const auto operation = SkyLightBridgedOperation::make(className, QString(platform::kInitWithOptionsValues),
                                                          {QVariant::fromValue(kCreateOptions), QVariantMap{}});
    if (!operation) return std::unexpected(operation.error());
    const auto created = operation->performForResult();
    if (!created) return std::unexpected(created.error());

    const QString spaceIDSelector(platform::kBridgedSpaceIDSelector);
    if (!(*created)->respondsTo(spaceIDSelector))
        return std::unexpected(WindowSpaceError::operationUnavailable(spaceIDSelector));
    const auto id = (*created)->value(spaceIDSelector).toInteger();
    if (!id || *id == 0) return std::unexpected(WindowSpaceError::operationUnavailable(className));

    const quint64 space = quint64(*id);
    if (const auto raised = setAbsoluteLevel(kStashLevel, space); !raised) return std::unexpected(raised.error());
    return space;
}

std::expected<void, WindowSpaceError> WindowStash::addWindows(const QList<quint32>& windowIDs, quint64 spaceID) {
    if (windowIDs.isEmpty()) return {};
    QVariantList windows;
    for (const quint32 window : windowIDs) windows.append(QVariant::fromValue(window));
    return run(platform::kSLSBridgedSpaceAddWindowsAndRemoveFromSpacesOperation,
               platform::kInitWithSpaceIDWindowsOptions,
               {QVariant::fromValue(spaceID), windows, QVariant::fromValue(kAddWindowsOptions)});
}

std::expected<void, WindowSpaceError> WindowStash::destroySpace(quint64 spaceID) {
    return run(platform::kSLSBridgedSpaceDestroyOperation, platform::kInitWithSpaceID, {QVariant::fromValue(spaceID)});
}

std::expected<void, WindowSpaceError> WindowStash::setAbsoluteLevel(qint32 level, quint64 spaceID) {
    return run(platform::kSLSBridgedSpaceSetAbsoluteLevelOperation, platform::kInitWithSpaceIDLevel,
               {QVariant::fromValue(spaceID), QVariant::fromValue(level)});
}

bool WindowStash::isWindowStashed(quint32 windowID) {
    const auto spaces = WindowSpaces::querySpacesForWindow(windowID);
    if (!spaces || !spaces->isEmpty()) return false;
    // An empty answer also comes for a window the window server does not know.
    return windowDescriptorForID(windowID).has_value();
}

}  // namespace quellarix
