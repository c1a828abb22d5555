#pragma once

#include <optional>

namespace varomint {

// The global animation speed ("globalAnimationSpeed") as every animation applies it when it
// starts: from 3.99 up the change happens without animation, at exactly 1 the animation runs as
// built, and any other speed runs it that many times as fast.
inline constexpr double kAnimationSkipSpeed = 3.99;

// True when, at `speed`, changes are applied without animation.
bool skipsAnimation(double speed);

// The duration to run an animation built with `duration` (any unit) at `speed`; empty when the
// change is to happen without animation. A speed that is not a positive number (only a hand-
// edited entry can hold one) runs the animation as built rather than for ever or backwards.
std::optional<double> scaledAnimationDuration(double duration, double speed);

}  // namespace varomint
