#pragma once

#include <QImage>

namespace varomint {

// The image drawn into a square bitmap of `pointSize` points at two pixels per point, whatever
// the display's scale (device pixel ratio 2). The input itself when the pixel side is not
// positive or the bitmap cannot be made. `pointSize` must be finite.
QImage rasterizedIcon(const QImage& image, double pointSize);

}  // namespace varomint
