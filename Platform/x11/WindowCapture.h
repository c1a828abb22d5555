#pragma once

#include "Platform/core/Subscription.h"

#include <QImage>

#include <xcb/xproto.h>

#include <map>
#include <mutex>
#include <optional>

namespace platform::x11 {

class X11Clients;
class X11Connection;

// Window images. With the Composite extension every top-level window is redirected
// (automatically, the server still draws the screen), so a window covered by others keeps its
// pixels: its frame's named pixmap is read and the client area cut from it. Damage tells when
// a window's pixels changed; an unchanged window answers its last image without a read. Without
// Composite the visible window is read directly. A shown window's frame contents are kept by a
// pixmap of ours (named again whenever it is shown or resized), so a window since hidden, as a
// minimized one is, answers the picture it last showed; while shown, that same pixmap is read,
// so a capture costs no naming round trip. Where the server shares memory with us (MIT-SHM),
// pixels come through a shared segment instead of the socket. Thread-safe.
class WindowCapture {
public:
    WindowCapture(X11Connection& connection, X11Clients& clients);
    ~WindowCapture();

    // The client area's pixels (ARGB32 premultiplied, opaque unless the window has alpha);
    // nothing for a window that is not shown and was never captured. `reuseUnchanged` false
    // reads the pixels even when no damage was reported since the last read.
    std::optional<QImage> capture(xcb_window_t window, bool reuseUnchanged = true);
    // Starts the event handling; called before the connection reads events.
    void start();

private:
    struct Cached {
        quint32 damage = 0;
        bool dirty = true;
        QImage image;
    };

    // A System V segment attached to the server, grown to the largest image read.
    struct SharedSegment {
        quint32 id = 0;  // the server's name for it; 0: none
        void* memory = nullptr;
        size_t size = 0;
    };

    std::optional<QImage> read(xcb_drawable_t drawable, QPoint offset, QSize size, quint8 depth);
    // Through the shared segment; nothing where the server cannot share memory with us.
    std::optional<QImage> readShared(xcb_drawable_t drawable, QPoint offset, QSize size, quint8 depth);
    // Under sharedMutex_.
    bool ensureSegment(size_t size);
    void releaseSegment();
    // Keeps the shown frame's current contents in place of what was kept for it.
    void retain(xcb_window_t window);

    X11Connection& connection_;
    X11Clients& clients_;
    bool redirected_ = false;
    std::mutex mutex_;
    std::map<xcb_window_t, Cached> cache_;  // by frame
    std::map<quint32, xcb_window_t> damageFrames_;
    std::map<xcb_window_t, xcb_pixmap_t> retained_;  // by frame
    std::mutex sharedMutex_;
    SharedSegment shared_;
    bool sharedFailed_ = false;
    Subscription events_;
    Subscription changes_;
};

}  // namespace platform::x11
