#pragma once

#include <QRegion>
#include <QtGlobal>

#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace platform::x11 {

// Sets one of a window's shapes (bounding or input) to `points`, a region in the window's
// points, covering every device pixel a point touches at `scale`. An empty region gives the
// window its whole area again.
void setWindowShape(xcb_connection_t* c, xcb_window_t window, xcb_shape_sk_t kind, const QRegion& points, qreal scale);

}  // namespace platform::x11
