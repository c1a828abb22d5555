#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace varomint {

// Reading points, rectangles and drags along the dock (x on a horizontal dock, y on a vertical
// one) and across it.
struct ProfileEditAxis {
    bool vertical = false;

    explicit ProfileEditAxis(DockPosition position) : vertical(isVertical(position)) {}

    double coordinate(QPointF p) const { return vertical ? p.y() : p.x(); }
    double cross(QPointF p) const { return vertical ? p.x() : p.y(); }
    double min(const QRectF& r) const { return vertical ? r.top() : r.left(); }
    double mid(const QRectF& r) const { return vertical ? r.center().y() : r.center().x(); }
    double max(const QRectF& r) const { return vertical ? r.bottom() : r.right(); }
    double length(const QRectF& r) const { return vertical ? r.height() : r.width(); }
    double crossMid(const QRectF& r) const { return vertical ? r.center().x() : r.center().y(); }
    double translation(QSizeF t) const { return vertical ? t.height() : t.width(); }
    // The rectangle spanning [lo, hi] along the axis and `thickness` across, centred on `crossMiddle`.
    QRectF span(double lo, double hi, double crossMiddle, double thickness) const {
        const double c0 = crossMiddle - thickness / 2;
        return vertical ? QRectF(c0, lo, thickness, hi - lo) : QRectF(lo, c0, hi - lo, thickness);
    }
};

// A tile frame counts when it is there and more than a point wide and high.
inline bool isUsableFrame(const QRectF& frame) { return frame.width() > 1 && frame.height() > 1; }

}  // namespace varomint
