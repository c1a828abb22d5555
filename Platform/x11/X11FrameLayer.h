#pragma once

#include "Platform/windows/OwnWindows.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <xcb/sync.h>
#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <vector>

class QWidget;

namespace platform {
class Clock;
}

namespace platform::x11 {

// A child window over part of one of our windows that takes no input, whose background the X
// server fills from one of the frames kept in server pixmaps. The window and pixmaps are made
// and destroyed on Qt's connection, in order with the window's own drawing. The frames are
// queued, seconds ahead, on a connection of the layer's own, each behind a SYNC wait for the
// server's clock to reach its time: the server plays them by itself, and the program wakes once
// in many seconds to queue more. [main]
class X11FrameLayer final : public FrameLayer {
public:
    // Null when the window has no native window, its visual cannot hold the frames, or the
    // server has no SYNC clock.
    static std::unique_ptr<X11FrameLayer> create(xcb_connection_t* c, QWidget* window, const QRect& pixels,
                                                 const QList<QImage>& frames, Schedule schedule, const Clock& clock);
    ~X11FrameLayer() override;

private:
    X11FrameLayer(xcb_connection_t* c, QWidget* window, xcb_window_t parent, Schedule schedule, const Clock& clock);
    // Whether the window we are a child of is still the one Qt shows; the server destroyed us
    // with it otherwise.
    bool parentAlive() const;
    // Reads the server's clock and the moment of ours it stands for.
    bool readServerTime();
    void refill();
    // Queues every frame due before `horizon` (uptime).
    void queueUntil(std::chrono::nanoseconds horizon);

    xcb_connection_t* c_;
    xcb_connection_t* player_ = nullptr;  // where the frames wait for their time
    QPointer<QWidget> window_;
    xcb_window_t parent_;
    xcb_window_t child_ = XCB_NONE;
    std::vector<xcb_pixmap_t> pixmaps_;
    Schedule schedule_;
    const Clock& clock_;
    xcb_sync_counter_t serverTime_ = XCB_NONE;
    // Never set, only destroyed: that ends every wait still queued at once.
    xcb_sync_counter_t cancel_ = XCB_NONE;
    // The server's clock, in milliseconds, at `uptimeAtServerTime_` of ours.
    qint64 serverTimeMs_ = 0;
    std::chrono::nanoseconds uptimeAtServerTime_{};
    std::chrono::nanoseconds nextDue_{};  // when the frame after the last queued one is due
    int queuedFrame_ = -1;
    bool still_ = false;  // no frame after the last queued one ever changes
    QTimer refill_;
};

}  // namespace platform::x11
