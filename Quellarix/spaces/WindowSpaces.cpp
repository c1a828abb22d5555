#include "Quellarix/spaces/WindowSpaces.h"

#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/input/Input.h"
#include "Platform/screens/Screen.h"
#include "Platform/screens/Screens.h"
#include "Platform/skylight/Constants.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Quellarix/spaces/SkyLightBridgedOperation.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"
#include "Quellarix/windowserver/WindowServerBridge.h"


#include <algorithm>

namespace quellarix {

namespace {

// A space id is "ManagedSpaceID", else "id64", read as an unsigned 64-bit number.
std::optional<quint64> spaceID(const platform::Value& space) {
    for (const QLatin1StringView key : {platform::kSLSManagedSpaceIDKey, platform::kSLSSpaceID64Key}) {
        const auto id = space[key].toInteger();
        if (id && *id >= 0) return quint64(*id);
    }
    return std::nullopt;
}

std::optional<ManagedSpace> parseSpace(const platform::Value& entry, const QString& displayIdentifier,
                                       quint64 currentSpaceID) {
    if (!entry.isMap()) return std::nullopt;
    const auto id = spaceID(entry);
    if (!id) return std::nullopt;
    ManagedSpace space;
    space.id = *id;
    space.displayIdentifier = displayIdentifier;
    space.uuid = entry[platform::kSLSSpaceUUIDKey].toString();
    const platform::Value type = entry[platform::kSLSSpaceTypeKey];
    if (type.isNumber()) space.type = type.toInteger().value_or(0);
    space.isCurrent = space.id == currentSpaceID;
    return space;
}

bool isListOfDictionaries(const platform::Value& answer) {
    if (!answer.isList()) return false;
    for (const platform::Value& entry : answer.list())
        if (!entry.isMap()) return false;
    return true;
}

WindowSpaceError unavailable() {
    return WindowSpaceError::operationUnavailable(QString(platform::kSLSCopyManagedDisplaySpaces));
}

}  // namespace

std::optional<ManagedDisplay> WindowSpaces::parseManagedDisplay(const platform::Value& entry) {
    if (!entry.isMap()) return std::nullopt;
    const auto identifier = entry[platform::kSLSDisplayIdentifierKey].toString();
    if (!identifier) return std::nullopt;
    const platform::Value current = entry[platform::kSLSCurrentSpaceKey];
    if (!current.isMap()) return std::nullopt;
    const auto currentID = spaceID(current);
    if (!currentID) return std::nullopt;

    ManagedDisplay display;
    display.displayIdentifier = *identifier;
    display.currentSpaceID = *currentID;
    const platform::Value spaces = entry[platform::kSLSSpacesKey];
    if (spaces.isList()) {
        for (const platform::Value& space : spaces.list())
            if (auto parsed = parseSpace(space, display.displayIdentifier, display.currentSpaceID))
                display.spaces.append(std::move(*parsed));
    }
    return display;
}

std::expected<QList<ManagedDisplay>, WindowSpaceError> WindowSpaces::managedDisplays() {
    const qint32 connection = mainConnectionID();
    loadSkyLightSymbols();
    if (!SkyLightSymbols::current().SLSCopyManagedDisplaySpaces) return std::unexpected(unavailable());
    const platform::Value answer = platform::Platform::current().skyLight().SLSCopyManagedDisplaySpaces(connection);
    if (!isListOfDictionaries(answer)) return std::unexpected(unavailable());

    QList<ManagedDisplay> displays;
    for (const platform::Value& entry : answer.list())
        if (auto display = parseManagedDisplay(entry)) displays.append(std::move(*display));
    return displays;
}

std::optional<platform::Screen> WindowSpaces::screenForDisplay(const QString& displayIdentifier) {
    for (const platform::Screen& screen : platform::Platform::current().screens().screens()) {
        const auto number = displayID(screen);
        if (!number) continue;
        if (QString::number(*number) == displayIdentifier || displayUUID(screen) == displayIdentifier) return screen;
    }
    return std::nullopt;
}

std::optional<quint32> WindowSpaces::displayID(const platform::Screen& screen) { return screen.displayNumber; }

std::optional<QString> WindowSpaces::displayUUID(const platform::Screen& screen) {
    const auto number = displayID(screen);
    if (!number) return std::nullopt;
    return platform::Platform::current().screens().displayUUID(*number);
}

std::optional<QSet<QString>> WindowSpaces::pointerDisplayIdentifiers(QPointF mouseLocation) {
    for (const platform::Screen& screen : platform::Platform::current().screens().screens()) {
        if (!screen.frame.contains(mouseLocation)) continue;
        const auto number = displayID(screen);
        if (!number) return std::nullopt;
        QSet<QString> identifiers{QString::number(*number)};
        if (const auto uuid = displayUUID(screen)) identifiers.insert(*uuid);
        return identifiers;
    }
    return std::nullopt;
}

std::expected<quint64, WindowSpaceError> WindowSpaces::currentSpaceID() {
    return currentSpaceID(platform::Platform::current().input().mouseLocation());
}

std::expected<quint64, WindowSpaceError> WindowSpaces::currentSpaceID(QPointF mouseLocation) {
    const auto displays = managedDisplays();
    if (!displays) return std::unexpected(displays.error());
    if (displays->isEmpty()) return std::unexpected(WindowSpaceError::currentSpaceUnavailable());
    if (const auto identifiers = pointerDisplayIdentifiers(mouseLocation)) {
        for (const ManagedDisplay& display : *displays)
            if (identifiers->contains(display.displayIdentifier)) return display.currentSpaceID;
    }
    return displays->first().currentSpaceID;
}

QList<quint64> WindowSpaces::spacesForWindow(quint32 windowID) {
    return querySpacesForWindow(windowID).value_or(QList<quint64>{});
}

std::optional<QList<quint64>> WindowSpaces::querySpacesForWindow(quint32 windowID) {
    const platform::Value answer = platform::Platform::current().windowServer().copySpacesForWindows(
        mainConnectionID(), platform::kCGSAllSpacesMask, {windowID});
    if (!answer.isList()) return std::nullopt;
    QList<quint64> spaces;
    for (const platform::Value& entry : answer.list())
        if (const auto id = entry.toInteger(); id && *id >= 0) spaces.append(quint64(*id));
    return spaces;
}

std::expected<void, WindowSpaceError> WindowSpaces::moveWindows(const QList<quint32>& windowIDs, quint64 spaceID) {
    const QSet<quint32> unique(windowIDs.begin(), windowIDs.end());
    if (unique.isEmpty()) return {};

    const auto displays = managedDisplays();
    if (!displays) return std::unexpected(displays.error());
    const bool listed = std::ranges::any_of(*displays, [spaceID](const ManagedDisplay& display) {
        return std::ranges::any_of(display.spaces, [spaceID](const ManagedSpace& s) { return s.id == spaceID; });
    });
    if (!listed) return std::unexpected(WindowSpaceError::invalidSpace(spaceID));

    QVariantList windows;
    for (const quint32 window : unique)
        if (!spacesForWindow(window).contains(spaceID)) windows.append(QVariant::fromValue(window));
    if (windows.isEmpty()) return {};

    const auto operation = SkyLightBridgedOperation::make(QString(platform::kSLSBridgedMoveWindowsToManagedSpaceOperation),
                                                          QString(platform::kInitWithWindowsSpaceID),
                                                          {windows, QVariant::fromValue(spaceID)});
    if (!operation) return std::unexpected(operation.error());
    return operation->perform();
}

std::expected<void, WindowSpaceError> WindowSpaces::moveWindow(quint32 windowID, quint64 spaceID) {
    return moveWindows({windowID}, spaceID);
}

std::expected<void, WindowSpaceError> WindowSpaces::moveWindowToCurrentSpace(quint32 windowID) {
    return moveWindowsToCurrentSpace({windowID});
}

std::expected<void, WindowSpaceError> WindowSpaces::moveWindowsToCurrentSpace(const QList<quint32>& windowIDs) {
    const auto current = currentSpaceID();
    if (!current) return std::unexpected(current.error());
    return moveWindows(windowIDs, *current);
}

QPointF WindowSpaces::mappedOrigin(const QRectF& window, const std::optional<QRectF>& source, const QRectF& target) {
    QPointF origin;
    if (source && source->width() > 0 && source->height() > 0) {
        origin = {target.left() + target.width() * (window.left() - source->left()) / source->width(),
                  target.top() + target.height() * (window.top() - source->top()) / source->height()};
    } else {
        origin = {target.center().x() - window.width() / 2, target.center().y() - window.height() / 2};
    }
    // min(max(lo, hi − size), max(v, lo)): inside the target, a larger window at its top left.
    const auto clamp = [](double value, double low, double high, double size) {
        return std::min(std::max(low, high - size), std::max(value, low));
    };
    return {clamp(origin.x(), target.left(), target.right(), window.width()),
            clamp(origin.y(), target.top(), target.bottom(), window.height())};
}

}  // namespace quellarix
