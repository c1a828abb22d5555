#include "Quellarix/spaces/WindowSpaces.h"

#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/skylight/Constants.h"
#include "Platform/skylight/SkyLight.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"
#include "Quellarix/windowserver/WindowServerBridge.h"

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

}  // namespace quellarix
