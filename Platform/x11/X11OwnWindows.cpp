#include "Platform/x11/X11OwnWindows.h"

#include "Platform/x11/XcbReply.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace platform::x11 {

namespace {

xcb_connection_t* qtConnection() {
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The child of the root window that holds `window`: itself, or the frame a window manager put
// it in. Stacking is among the root's children only.
xcb_window_t topLevelOf(xcb_connection_t* c, xcb_window_t window) {
    while (true) {
        const auto tree = xcbReply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == XCB_NONE || tree->parent == tree->root) return window;
        window = tree->parent;
    }
}

}  // namespace

bool X11OwnWindows::isAvailable() { return QGuiApplication::platformName() == QLatin1StringView("xcb") && qtConnection(); }

void X11OwnWindows::placeBelow(QWidget* window, QWidget* relativeTo) {
    xcb_connection_t* c = qtConnection();
    if (!c) {
        QtOwnWindows::placeBelow(window, relativeTo);
        return;
    }
    // Qt's own connection, so the requests follow the window's creation. The window is made
    // (winId) and stacked before it is mapped, so a compositing manager never sees it on top;
    // Qt's mapping raises it, so it is stacked again in the same flush, before it draws.
    const xcb_window_t sibling = topLevelOf(c, xcb_window_t(relativeTo->winId()));
    const xcb_window_t own = topLevelOf(c, xcb_window_t(window->winId()));
    const uint32_t values[] = {sibling, XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, own, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    if (!window->isVisible()) {
        window->show();
        xcb_configure_window(c, own, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
    xcb_flush(c);
}

}  // namespace platform::x11
