#pragma once

#include <optional>

namespace varomint {

// The global animation speed ("globalAnimationSpeed") as every animation applies it when it
// starts: from 3.99 up the change happens without animation, at exactly 1 the animation runs as
// built, and any other speed runs it that many times as fast.
inline constexpr double kAnimationSkipSpeed = 3.99;

// The speed that `stored` stands for. The settings page offers 1 to 4, but a restored backup or
// a hand-edited entry can carry less, even 0: anything below 1 (or not a number) runs as built,
// so no duration is divided by zero or stretched without bound.
double effectiveAnimationSpeed(double stored);

// True when, at `speed`, changes are applied without animation.
bool skipsAnimation(double speed);

// The duration to run an animation built with `duration` (any unit) at `speed`; empty when the
// change is to happen without animation.
std::optional<double> scaledAnimationDuration(double duration, double speed);

}  // namespace varomint
