#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <Qt>

namespace quellarix {

// Where the overlay window goes on its screen. Frames are in screen coordinates (origin at the
// bottom left of the primary screen, y up).
struct OverlayAnchor {
    enum class Kind { aboveCenter, origin, aligned, frame, center };

    Kind kind = Kind::center;
    double offset = 0;                                    // aboveCenter
    QPointF point;                                        // origin: x and y from the screen's corner
    Qt::AlignmentFlag horizontal = Qt::AlignHCenter;      // aligned: leading, trailing or other
    Qt::AlignmentFlag vertical = Qt::AlignVCenter;        // aligned: top, bottom or other
    double padding = 0;                                   // aligned
    QRectF rect;                                          // frame

    static OverlayAnchor aboveCenter(double offset) { return {.kind = Kind::aboveCenter, .offset = offset}; }
    static OverlayAnchor origin(double x, double y) { return {.kind = Kind::origin, .point = {x, y}}; }
    static OverlayAnchor aligned(Qt::AlignmentFlag horizontal, Qt::AlignmentFlag vertical, double padding) {
        return {.kind = Kind::aligned, .horizontal = horizontal, .vertical = vertical, .padding = padding};
    }
    static OverlayAnchor frame(const QRectF& rect) { return {.kind = Kind::frame, .rect = rect}; }
    static OverlayAnchor center() { return {}; }

    // The window's frame on a screen of frame `screen` for content of `size`; `frame` ignores
    // the size.
    QRectF placement(const QRectF& screen, QSizeF size) const;
};

}  // namespace quellarix
