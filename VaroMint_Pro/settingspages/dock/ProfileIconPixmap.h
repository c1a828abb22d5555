#pragma once

#include <QImage>
#include <QPixmap>

namespace varomint {

// A profile's custom icon in a square of `size` points with rounded corners of `radius`:
// stretched to the square, or, with `aspectFill`, its shorter side filling it.
QPixmap profileIconPixmap(const QImage& image, int size, double radius, bool aspectFill, qreal devicePixelRatio);

}  // namespace varomint
