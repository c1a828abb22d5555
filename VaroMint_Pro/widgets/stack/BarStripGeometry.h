#pragma once

#include <QRectF>
#include <QtGlobal>

namespace varomint {

// Where the bar strip of a widget stack draws its track and thumb, in a frame `length` long
// along the strip and `thickness` across it; the strip lies horizontally when `horizontal`.
struct BarStripGeometry {
    static constexpr double kThickness = 3;
    static constexpr double kEndInset = 3;
    static constexpr double kMinimumThumbLength = 3;

    QRectF track;
    QRectF thumb;

    // `position` is the thumb's page position, 0 to count - 1 (fractional while it moves).
    static BarStripGeometry make(qint64 count, double position, bool horizontal, double length,
                                 double thickness = kThickness);
};

}  // namespace varomint
