#pragma once

#include <cstdint>

namespace platform {

// An event as a tap sees it in the window server's stream: its type (a tap-disabled notice
// included), the virtual key code and the modifier flags with their device-dependent bits; a
// gesture event (type 29) also carries its gesture's kind, phase bits and magnification step.
struct CGEventData {
    std::uint32_t type = 0;
    std::uint16_t keyCode = 0;
    std::uint64_t flags = 0;
    bool isAutorepeat = false;
    // An event the application layer cannot turn into one of its own events.
    bool convertible = true;
    // Gesture events only: the integer fields 110 (the gesture's kind; 8 is a pinch) and 132
    // (its phase bits) and the double field 113 (this event's magnification delta).
    std::int64_t gestureType = 0;
    std::int64_t gesturePhase = 0;
    double magnification = 0;

    bool operator==(const CGEventData&) const = default;
};

}  // namespace platform
