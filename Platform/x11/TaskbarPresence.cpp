#include "Platform/x11/TaskbarPresence.h"

namespace platform::x11 {

bool showsOnTaskbar(const ClientWindow& w, const xcb_ewmh_connection_t& e) {
    return !w.skipTaskbar && w.type != e._NET_WM_WINDOW_TYPE_DOCK && w.type != e._NET_WM_WINDOW_TYPE_DESKTOP;
}

}  // namespace platform::x11
