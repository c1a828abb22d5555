#include "VaroMint_Pro/ui/SpringCurve.h"

#include "Platform/core/DampedSpring.h"

#include <algorithm>
#include <cmath>

namespace varomint {

SpringCurve SpringCurve::physical(double mass, double stiffness, double damping) {
    const platform::DampedSpring spring = platform::DampedSpring::physical(mass, stiffness, damping);
    return SpringCurve(spring.response, spring.dampingFraction);
}

double SpringCurve::value(double t) const {
    if (!(t > 0)) return 0;
    // From rest one unit short of the target; a damping above critical is taken as critical.
    double offset = -1;
    double velocity = 0;
    platform::DampedSpring{response_, std::clamp(damping_, 0.0, 1.0)}.advance(offset, velocity, t);
    return 1 + offset;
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
