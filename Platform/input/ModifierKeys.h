#pragma once

#include <cstdint>

namespace platform {

// The flags a modifier key (key codes 54–62) sets while held: its device-independent flag and
// its side's device bit; 0 for any other key.
std::uint64_t modifierKeyFlags(std::uint16_t keyCode);

// The Carbon modifiers (as shortcuts keep them) of an event's flags.
std::uint32_t carbonModifiersOf(std::uint64_t flags);

}  // namespace platform
