#include "Platform/x11/WindowShape.h"

#include <QtMath>

#include <vector>

namespace platform::x11 {

void setWindowShape(xcb_connection_t* c, xcb_window_t window, xcb_shape_sk_t kind, const QRegion& points, qreal scale) {
    if (points.isEmpty()) {
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, kind, window, 0, 0, XCB_NONE);
        return;
    }
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(size_t(points.rectCount()));
    for (const QRect& r : points) {
        const QRect px(QPoint(qFloor(r.left() * scale), qFloor(r.top() * scale)),
                       QPoint(qCeil((r.right() + 1) * scale) - 1, qCeil((r.bottom() + 1) * scale) - 1));
        rects.push_back({qint16(px.x()), qint16(px.y()), quint16(px.width()), quint16(px.height())});
    }
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, quint32(rects.size()),
                         rects.data());
}

}  // namespace platform::x11
