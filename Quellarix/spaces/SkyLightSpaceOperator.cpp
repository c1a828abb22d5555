#include "Quellarix/spaces/SkyLightSpaceOperator.h"

#include "Platform/core/Platform.h"
#include "Platform/skylight/SkyLight.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

namespace quellarix {

namespace {
constexpr qint32 kOperatorLevel = 400;
}  // namespace

SkyLightSpaceOperator::SkyLightSpaceOperator(qint32 connection) : connection_(connection) {}

bool SkyLightSpaceOperator::spacesAvailable() {
    loadSkyLightSymbols();
    return SkyLightSymbols::current().SLSSpaceCreate;
}

std::optional<quint64> SkyLightSpaceOperator::ensureSpace() {
    if (spaceID_) return spaceID_;
    loadSkyLightSymbols();
    const SkyLightSymbols symbols = SkyLightSymbols::current();
    platform::SkyLight& skyLight = platform::Platform::current().skyLight();
    const quint64 space = symbols.SLSSpaceCreate ? skyLight.SLSSpaceCreate(connection_, 1, 0) : 0;
    if (space == 0) {
        Logger::error(QStringLiteral("SkyLightSpace: failed to create space"));
        return std::nullopt;
    }
    if (symbols.SLSSpaceSetAbsoluteLevel) skyLight.SLSSpaceSetAbsoluteLevel(connection_, space, kOperatorLevel);
    showSpaces(connection_, {space});
    spaceID_ = space;
    Logger::info(QStringLiteral("SkyLightSpace: created space %1 at level 400").arg(space));
    return spaceID_;
}

void SkyLightSpaceOperator::moveWindow(quint32 windowNumber) {
    const auto space = ensureSpace();
    if (!space) return;
    moveWindowsToSpace(connection_, *space, {windowNumber});
    Logger::debug(QStringLiteral("SkyLightSpace: moved window %1 to space %2").arg(windowNumber).arg(*space));
}

}  // namespace quellarix
