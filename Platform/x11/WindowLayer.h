#pragma once

#include "Platform/x11/ClientWindow.h"

#include <xcb/xcb_ewmh.h>

namespace platform::x11 {

// The window-server level of a managed window, from its EWMH type and state.
qint32 windowLayerOf(const ClientWindow& window, const xcb_ewmh_connection_t& ewmh);

}  // namespace platform::x11
