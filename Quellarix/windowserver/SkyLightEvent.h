#pragma once

#include <QtGlobal>

#include <optional>

namespace quellarix {

// The window-server connection notifications the library listens to, by their numbers.
enum class SkyLightEvent : quint32 {
    windowAddedToSpace = 1325,
    windowRemovedFromSpace = 1326,
    exposeTransitionBegan = 1327,
    dockExposeStateChanged = 1508,
};

constexpr quint32 toRaw(SkyLightEvent event) { return static_cast<quint32>(event); }

// Nothing for a number outside the four.
constexpr std::optional<SkyLightEvent> skyLightEventFromRaw(quint32 raw) {
    switch (raw) {
        case 1325: return SkyLightEvent::windowAddedToSpace;
        case 1326: return SkyLightEvent::windowRemovedFromSpace;
        case 1327: return SkyLightEvent::exposeTransitionBegan;
        case 1508: return SkyLightEvent::dockExposeStateChanged;
        default: return std::nullopt;
    }
}

}  // namespace quellarix
