#pragma once

#include <QImage>
#include <QtGlobal>

#include <xcb/xproto.h>

namespace platform::x11 {

class X11Connection;

// The icon a window carries itself: its _NET_WM_ICON, else the icon pixmap (and mask) of its
// WM_HINTS. Images come `size` pixels on their longer side.
struct WindowIcon {
    // The image a _NET_WM_ICON value holds (widths, heights and rows of ARGB pixels, one icon after
    // another): the smallest at least `size` wide and high, else the largest. Null when the value
    // holds no whole icon.
    static QImage fromNetWmIcon(const quint32* data, qsizetype count, int size);
    // The window's own icon; null when it has none.
    static QImage read(X11Connection& connection, xcb_window_t window, int size);
};

}  // namespace platform::x11
