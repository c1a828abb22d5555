#pragma once

#include <QtGlobal>

#include <xcb/xproto.h>

namespace platform::x11 {

// A change of the managed windows, as X11Clients reports it after updating its state.
struct ClientChange {
    enum class Kind {
        created,
        destroyed,
        moved,
        resized,
        titleChanged,
        minimized,
        deminiaturized,
        fullScreenChanged,
        desktopChanged,  // of the window; `previous` holds the desktop it left
        viewableChanged,
        stackingChanged,
        activeWindowChanged,   // `window` the new one, `previousWindow` the old one
        currentDesktopChanged,
        desktopsChanged,
    };
    Kind kind = Kind::created;
    xcb_window_t window = XCB_NONE;
    qint32 pid = 0;          // the window's process
    qint32 application = 0;  // its application (ClientWindow::application)
    xcb_window_t previousWindow = XCB_NONE;
    qint32 previousApplication = 0;
    quint32 previous = 0;
};

}  // namespace platform::x11
