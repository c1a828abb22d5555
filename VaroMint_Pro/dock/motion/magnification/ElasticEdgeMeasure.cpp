#include "VaroMint_Pro/dock/motion/magnification/ElasticEdgeMeasure.h"

#include <cmath>
#include <numbers>

namespace varomint {

namespace {

constexpr double kTiltThreshold = 0.01;
// The perspective a tilted tile is seen with: 1/500 per point of depth.
constexpr double kPerspectiveDistance = 500;
// The wave turns a tile by up to this many degrees at full magnification.
constexpr double kWaveRotationDegrees = 4;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

double ElasticEdgeMeasure::displayedHalfExtent(double halfWidth, double lastScale, double lastTilt,
                                               double bounceScaleCurrent, const Setup& setup) {
    const double h = setup.iconSize / 2 + halfWidth;
    double f = h;
    if (std::abs(lastTilt) > kTiltThreshold && h > 0) {
        const double theta = radians(std::abs(lastTilt));
        const double m = 1 - std::sin(theta) * h / kPerspectiveDistance;
        f = std::cos(theta) * h / std::max(0.5, m);
    }
    f *= lastScale;
    if (setup.style == MagnificationStyle::wave) {
        const double r = setup.maxScale - 1;
        const double degrees =
            (r > 0.001 ? std::max((lastScale - 1) / r, 0.0) * kWaveRotationDegrees : 0) * bounceScaleCurrent;
        const double phi = radians(degrees);
        if (phi > 0.0005) f = f * std::cos(phi) + setup.iconSize * lastScale * std::sin(phi);
    }
    return f;
}

}  // namespace varomint
