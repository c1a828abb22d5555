#pragma once

#include <QPainterPath>
#include <QRectF>

namespace varomint {

// The filled plus sign of window-count dots on a card; `thickness` is the width of each arm as a
// fraction of the smaller side of the rectangle it is drawn in.
struct PlusShape {
    double thickness = 0.3;

    QPainterPath path(const QRectF& rect) const;
};

}  // namespace varomint
