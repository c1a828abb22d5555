#pragma once

#include "VaroMint_Pro/ui/IconContentMode.h"

#include <QRectF>
#include <QSizeF>

namespace varomint::appearanceAdaptiveIcon {

// The longest side, in points at scale 1, the icon's drawing bounds ever have.
inline constexpr double kMaxDrawingSide = 64;

// Where the image goes in a view of `bounds`: the whole bounds for fit; for fill, a rectangle of
// the image's aspect covering the bounds, centred, overflowing on one axis.
QRectF contentRect(IconContentMode mode, double imageAspect, QSizeF bounds);

// How many times more pixels per point the icon is rendered with: target / backing scale, at
// least 1; 1 without a target or a window.
double renderScale(double magnifiedDensityTarget, double backingScaleFactor);

// The image view laid out `scale` times larger than shown (the container scales it back), and
// the size of its drawing bounds, capped at kMaxDrawingSide × scale on the longer side.
struct ImageViewGeometry {
    QRectF frame;
    QSizeF drawingSize;

    bool operator==(const ImageViewGeometry&) const = default;
};
ImageViewGeometry imageViewGeometry(const QRectF& contentRect, double scale);

}  // namespace varomint::appearanceAdaptiveIcon
