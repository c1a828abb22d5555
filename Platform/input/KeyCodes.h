#pragma once

#include <cstdint>

namespace platform {

// The application's virtual key codes (the layout-independent codes of a US keyboard) of the keys
// the program names by their function.
inline constexpr std::uint16_t kReturnKeyCode = 36;
inline constexpr std::uint16_t kTabKeyCode = 48;
inline constexpr std::uint16_t kDeleteKeyCode = 51;
inline constexpr std::uint16_t kEscapeKeyCode = 53;
inline constexpr std::uint16_t kCapsLockKeyCode = 57;
inline constexpr std::uint16_t kKeypadEnterKeyCode = 76;
inline constexpr std::uint16_t kForwardDeleteKeyCode = 117;
inline constexpr std::uint16_t kLeftArrowKeyCode = 123;
inline constexpr std::uint16_t kRightArrowKeyCode = 124;
inline constexpr std::uint16_t kDownArrowKeyCode = 125;
inline constexpr std::uint16_t kUpArrowKeyCode = 126;

}  // namespace platform
