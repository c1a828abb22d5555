#include "VaroMint_Pro/settings/AnimationSpeed.h"

#include <cmath>

namespace varomint {

namespace {
constexpr double kBuiltSpeed = 1.0;
}  // namespace

bool skipsAnimation(double speed) {
    return speed >= kAnimationSkipSpeed;
}

std::optional<double> scaledAnimationDuration(double duration, double speed) {
    if (skipsAnimation(speed)) return std::nullopt;
    if (speed == kBuiltSpeed || !std::isfinite(speed) || speed <= 0) return duration;
    return duration / speed;
}

}  // namespace varomint
