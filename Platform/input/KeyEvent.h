#pragma once

#include "Platform/input/Constants.h"

#include <cstdint>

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

}  // namespace platform
