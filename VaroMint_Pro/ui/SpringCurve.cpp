#include "VaroMint_Pro/ui/SpringCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varomint {

SpringCurve SpringCurve::physical(double mass, double stiffness, double damping) {
    return SpringCurve(2 * std::numbers::pi * std::sqrt(mass / stiffness), damping / (2 * std::sqrt(stiffness * mass)));
}

double SpringCurve::value(double t) const {
    if (!(t > 0)) return 0;
    const double omega = 2 * std::numbers::pi / std::max(response_, 1e-3);
    const double zeta = std::clamp(damping_, 0.0, 1.0);
    if (zeta >= 1) return 1 - (1 + omega * t) * std::exp(-omega * t);
    const double wd = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * t);
    return 1 - decay * (std::cos(wd * t) + zeta * omega / wd * std::sin(wd * t));
}

double SpringCurve::settlingTime() const {
    // Step through until the envelope and the position stay close to the target.
    const double step = std::max(response_, 1e-3) / 120;
    double quiet = 0;
    for (double t = 0; t < 30; t += step) {
        quiet = std::abs(1 - value(t)) < 1e-3 ? quiet + step : 0;
        if (quiet >= response_ / 4) return t - quiet + step;
    }
    return 30;
}

}  // namespace varomint
