#pragma once

#include <cstdint>

namespace platform {

// An event as a tap sees it in the window server's stream: its type (a tap-disabled notice
// included), the virtual key code and the modifier flags with their device-dependent bits.
struct CGEventData {
    std::uint32_t type = 0;
    std::uint16_t keyCode = 0;
    std::uint64_t flags = 0;
    bool isAutorepeat = false;
    // An event the application layer cannot turn into one of its own events.
    bool convertible = true;

    bool operator==(const CGEventData&) const = default;
};

}  // namespace platform
