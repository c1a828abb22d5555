#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace varomint {

// The drawer radius for a panel corner radius: 4 less, at least 8.
double drawerCornerRadius(double panelCornerRadius);

// The darkened drawer look: the primary colour at 0.16, rising to 0.22 as `hover` goes from 0
// to 1, with a 1-point outline inside the edge at 0.22, on a continuous rounded rectangle.
void paintDarkenedDrawerTile(QPainter& painter, const QRectF& rect, double radius, const QColor& primary, double hover);

}  // namespace varomint
