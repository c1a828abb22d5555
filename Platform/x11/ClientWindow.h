#pragma once

#include <QRect>
#include <QString>

#include <xcb/xproto.h>

namespace platform::x11 {

// What the backend knows of one window the window manager manages (a client of
// _NET_CLIENT_LIST), kept current from the server's events.
struct ClientWindow {
    // The desktop number of a window shown on every desktop.
    static constexpr quint32 kAllDesktops = 0xFFFFFFFF;

    xcb_window_t id = XCB_NONE;
    // The window manager's frame around it (its ancestor below the root), or the window itself.
    xcb_window_t frame = XCB_NONE;
    qint32 pid = 0;  // the process that owns it
    // The application it belongs to, by the pid of that application's first process
    // (ApplicationGroups); the pid the other areas name it by.
    qint32 application = 0;
    QString title;
    QString wmClass;     // the class part of WM_CLASS
    QString wmInstance;  // the instance part
    QRect bounds;        // the client area, in root coordinates
    QRect frameBounds;   // the frame, in root coordinates
    bool viewable = false;
    bool hidden = false;  // _NET_WM_STATE_HIDDEN: minimized, or on no shown desktop
    bool fullScreen = false;
    bool above = false;
    bool below = false;
    bool modal = false;
    bool skipTaskbar = false;
    // ICCCM's input model: false for a window that neither takes the input focus (WM_HINTS
    // input) nor asks for it (WM_TAKE_FOCUS), as xclock and xeyes do.
    bool acceptsFocus = true;
    quint32 desktop = 0;
    xcb_atom_t type = XCB_NONE;  // the first _NET_WM_WINDOW_TYPE, none when unset
    xcb_window_t transientFor = XCB_NONE;
    quint8 depth = 24;
    // _NET_WM_WINDOW_OPACITY as a fraction: how opaque a compositing manager draws it.
    double alpha = 1.0;
};

}  // namespace platform::x11
