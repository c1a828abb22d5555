#pragma once

#include "Platform/windows/OwnWindows.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>

#include <xcb/xcb.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QWidget;

namespace platform::x11 {

// A child window over part of one of our windows that takes no input, whose background the X
// server fills from one of the frames kept in server pixmaps. The window and pixmaps are made
// and destroyed on Qt's connection, in order with the window's own drawing; a thread of the
// layer's own, on a connection of its own, shows each frame when it is due: two requests, and
// no work for the main thread. [main]
class X11FrameLayer final : public FrameLayer {
public:
    // Null when the window has no native window, its visual cannot hold the frames, or no
    // second connection to its server can be had.
    static std::unique_ptr<X11FrameLayer> create(xcb_connection_t* c, QWidget* window, const QRect& pixels,
                                                 const QList<QImage>& frames, Schedule schedule);
    ~X11FrameLayer() override;

private:
    X11FrameLayer(xcb_connection_t* c, QWidget* window, xcb_window_t parent);
    // Whether the window we are a child of is still the one Qt shows; the server destroyed us
    // with it otherwise.
    bool parentAlive() const;
    void play(Schedule schedule, int shown);

    xcb_connection_t* c_;
    xcb_connection_t* player_ = nullptr;  // the thread's own
    QPointer<QWidget> window_;
    xcb_window_t parent_;
    xcb_window_t child_ = XCB_NONE;
    std::vector<xcb_pixmap_t> pixmaps_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::x11
