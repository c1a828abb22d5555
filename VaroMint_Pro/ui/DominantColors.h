#pragma once

#include <QColor>
#include <QImage>
#include <QList>

namespace varomint {

// A short palette of saturated colours of bounded brightness drawn from an image (an icon),
// best first, for tinting tiles: transparent and grey pixels are ignored, hues are grouped and
// near-duplicates dropped; an image without colour gives greys from its brightness. At most
// `count` colours; empty only for a null image.
QList<QColor> dominantColors(const QImage& image, int count);

}  // namespace varomint
