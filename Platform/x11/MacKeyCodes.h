#pragma once

#include <xcb/xproto.h>

#include <cstdint>
#include <optional>

namespace platform::x11 {

// The application's virtual key codes (the layout-independent codes of a US keyboard that
// shortcuts and key events carry) and the X keysyms of the same keys. A key is named by the
// keysym of its unshifted level, so letters are lower case and keypad keys may be named by
// either of their levels.
std::optional<std::uint16_t> macKeyCodeForKeysym(xcb_keysym_t keysym);
std::optional<xcb_keysym_t> keysymForMacKeyCode(std::uint16_t keyCode);

}  // namespace platform::x11
