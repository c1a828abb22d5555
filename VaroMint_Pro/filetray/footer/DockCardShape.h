#pragma once

#include <QPainterPath>
#include <QRectF>

namespace varomint {

// The rounded card shape of the dock's cards: continuous corners of "dockBackgroundRadius",
// read each time the shape is made, so a change applies at the next redraw.
double dockCardRadius();
QPainterPath dockCardShape(const QRectF& rect);

}  // namespace varomint
