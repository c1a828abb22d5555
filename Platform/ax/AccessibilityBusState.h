#pragma once

namespace platform {

// How the desktop lets one program read others' menus and controls. `perProgramGrant`: each
// program is trusted one by one (isProcessTrusted). The others stand for a desktop-wide switch,
// the AT-SPI bus that Qt and GTK applications follow: `off`, `on`, or `unavailable` when no
// accessibility bus answers; `unknown` while the switch has not been read yet.
enum class AccessibilityBusState { perProgramGrant, unavailable, off, on, unknown };

}  // namespace platform
