#pragma once

#include <cstdint>

namespace platform {

// Event types of the window server's event stream, as taps and application events carry them.
inline constexpr std::uint32_t kCGEventKeyDown = 10;
inline constexpr std::uint32_t kCGEventKeyUp = 11;
inline constexpr std::uint32_t kCGEventFlagsChanged = 12;
// What a tap receives in place of an event when the system has switched it off.
inline constexpr std::uint32_t kCGEventTapDisabledByTimeout = 0xFFFFFFFE;
inline constexpr std::uint32_t kCGEventTapDisabledByUserInput = 0xFFFFFFFF;

// Device-independent modifier flags of an event.
inline constexpr std::uint64_t kCGEventFlagMaskAlphaShift = 0x10000;  // Caps Lock
inline constexpr std::uint64_t kCGEventFlagMaskShift = 0x20000;
inline constexpr std::uint64_t kCGEventFlagMaskControl = 0x40000;
inline constexpr std::uint64_t kCGEventFlagMaskAlternate = 0x80000;  // Option
inline constexpr std::uint64_t kCGEventFlagMaskCommand = 0x100000;
inline constexpr std::uint64_t kCGEventFlagMaskSecondaryFn = 0x800000;

// The bit of an event type in a tap's event mask; types of 64 and above have none.
constexpr std::uint64_t eventMaskBit(std::uint32_t type) { return type < 64 ? std::uint64_t(1) << type : 0; }

}  // namespace platform
