#pragma once

#include "Platform/input/CGEventData.h"
#include "Platform/input/Constants.h"

#include <cstdint>
#include <optional>

namespace platform {

// A keyboard event as the application sees it (key down, key up or a change of the modifiers):
// the key code and the modifier flags, device-dependent bits included. It carries no text, so
// nothing typed can leak into logs from it.
struct KeyEvent {
    std::uint32_t type = kCGEventKeyDown;
    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;
    bool isARepeat = false;

    bool operator==(const KeyEvent&) const = default;

    bool isKeyDown() const { return type == kCGEventKeyDown; }
    bool isFlagsChanged() const { return type == kCGEventFlagsChanged; }
    bool has(std::uint64_t flag) const { return (modifierFlags & flag) != 0; }
};

// The key event a tapped event stands for: none for other event types or an event that cannot
// be converted.
inline std::optional<KeyEvent> keyEventFromCGEvent(const CGEventData& event) {
    if (!event.convertible) return std::nullopt;
    if (event.type != kCGEventKeyDown && event.type != kCGEventKeyUp && event.type != kCGEventFlagsChanged)
        return std::nullopt;
    return KeyEvent{event.type, event.keyCode, event.flags, event.isAutorepeat};
}

}  // namespace platform
