#pragma once

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace varomint {

// The application-icon outline for an icon of `size` points: continuous corners of 0.2237 of
// the size.
double iconShapeCornerRadius(double size);
// The outline to clip `rect` to when `clip` is set; none leaves the icon as it is.
std::optional<QPainterPath> iconShapeClip(bool clip, const QRectF& rect, double size);

}  // namespace varomint
