#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The side of the raster an SVG picture of the program's own is drawn at: large enough for
// every window icon size and the About page's artwork.
inline constexpr int kBundledImageSide = 256;

// A picture the program carries with it, compiled in as ":/images/<name>.png" or, drawn at
// kBundledImageSide pixels, ":/images/<name>.svg"; null when it has neither.
QImage bundledImage(const QString& name);

}  // namespace platform
