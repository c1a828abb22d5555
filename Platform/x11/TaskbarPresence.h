#pragma once

#include "Platform/x11/ClientWindow.h"

#include <xcb/xcb_ewmh.h>

namespace platform::x11 {

// Whether a managed window stands for its application among the user's running ones: panels,
// trays and other dock-type windows, the desktop's own window and windows asking to be left off
// the taskbar do not.
bool showsOnTaskbar(const ClientWindow& window, const xcb_ewmh_connection_t& ewmh);

}  // namespace platform::x11
