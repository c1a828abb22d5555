#include "Platform/core/DampedSpring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

DampedSpring DampedSpring::physical(double mass, double stiffness, double damping) {
    return {2 * std::numbers::pi * std::sqrt(mass / stiffness), damping / (2 * std::sqrt(stiffness * mass))};
}

void DampedSpring::advance(double& offset, double& velocity, double seconds) const {
    if (!(seconds > 0)) return;
    const double w = 2 * std::numbers::pi / std::max(response, 1e-3);
    const double z = std::max(dampingFraction, 0.0);
    const double x0 = offset;
    const double v0 = velocity;
    const double t = seconds;
    if (z < 1) {
        const double wd = w * std::sqrt(1 - z * z);
        const double e = std::exp(-z * w * t);
        const double b = (v0 + z * w * x0) / wd;
        const double c = std::cos(wd * t);
        const double s = std::sin(wd * t);
        offset = e * (x0 * c + b * s);
        velocity = e * ((b * wd - z * w * x0) * c - (x0 * wd + z * w * b) * s);
    } else if (z == 1) {
        const double e = std::exp(-w * t);
        const double b = v0 + w * x0;
        offset = e * (x0 + b * t);
        velocity = e * (b - w * (x0 + b * t));
    } else {
        const double r = w * std::sqrt(z * z - 1);
        const double r1 = -z * w + r;
        const double r2 = -z * w - r;
        const double c2 = (v0 - r1 * x0) / (r2 - r1);
        const double c1 = x0 - c2;
        offset = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
        velocity = c1 * r1 * std::exp(r1 * t) + c2 * r2 * std::exp(r2 * t);
    }
}

}  // namespace platform
