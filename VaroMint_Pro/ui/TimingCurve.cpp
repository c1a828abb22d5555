#include "VaroMint_Pro/ui/TimingCurve.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

double bezier(double t, double p1, double p2) {
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

double slope(double t, double p1, double p2) {
    const double u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

}  // namespace

double TimingCurve::value(double t) const {
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // Find the curve parameter whose x is t: Newton first, bisection when the slope is flat.
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double dx = bezier(s, x1_, x2_) - t;
        if (std::abs(dx) < 1e-7) return bezier(s, y1_, y2_);
        const double d = slope(s, x1_, x2_);
        if (std::abs(d) < 1e-6) break;
        s = std::clamp(s - dx / d, 0.0, 1.0);
    }
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 40; ++i) {
        const double x = bezier(s, x1_, x2_);
        if (std::abs(x - t) < 1e-7) break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bezier(s, y1_, y2_);
}

}  // namespace varomint
