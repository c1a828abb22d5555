#pragma once

#include "Platform/windows/OwnWindows.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>

#include <xcb/xcb.h>

#include <memory>
#include <vector>

class QWidget;

namespace platform::x11 {

// A child window over part of one of our windows that takes no input, whose background the X
// server fills from one of the frames kept in server pixmaps: showing another frame is two
// requests and no drawing, by us or by the window. [main]
class X11FrameLayer final : public FrameLayer {
public:
    // Null when the window has no native window or its visual cannot hold the frames.
    static std::unique_ptr<X11FrameLayer> create(xcb_connection_t* c, QWidget* window, const QRect& pixels,
                                                 const QList<QImage>& frames);
    ~X11FrameLayer() override;

    void show(int frame) override;

private:
    X11FrameLayer(xcb_connection_t* c, QWidget* window, xcb_window_t parent);
    // Whether the window we are a child of is still the one Qt shows; the server destroyed us
    // with it otherwise.
    bool parentAlive() const;

    xcb_connection_t* c_;
    QPointer<QWidget> window_;
    xcb_window_t parent_;
    xcb_window_t child_ = XCB_NONE;
    std::vector<xcb_pixmap_t> pixmaps_;
    int shown_ = -1;
};

}  // namespace platform::x11
