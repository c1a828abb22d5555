#include "VaroMint_Pro/settings/AnimationSpeed.h"

namespace varomint {

namespace {
constexpr double kBuiltSpeed = 1.0;
}  // namespace

double effectiveAnimationSpeed(double stored) {
    // Written so that NaN fails the test too.
    return stored >= kBuiltSpeed ? stored : kBuiltSpeed;
}

bool skipsAnimation(double speed) {
    return effectiveAnimationSpeed(speed) >= kAnimationSkipSpeed;
}

std::optional<double> scaledAnimationDuration(double duration, double speed) {
    if (skipsAnimation(speed)) return std::nullopt;
    const double effective = effectiveAnimationSpeed(speed);
    if (effective == kBuiltSpeed) return duration;
    return duration / effective;
}

}  // namespace varomint
