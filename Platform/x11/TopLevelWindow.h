#pragma once

#include "Platform/x11/XcbReply.h"

#include <xcb/xcb.h>

namespace platform::x11 {

// The child of the root window that holds `window`: itself, or the frame a window manager put
// it in. Stacking is among the root's children only.
inline xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t window) {
    while (true) {
        const auto tree = xcbReply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == XCB_NONE || tree->parent == tree->root) return window;
        window = tree->parent;
    }
}

}  // namespace platform::x11
