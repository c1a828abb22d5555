#pragma once

#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <functional>

namespace varomint {

// Runs a spring that moves a drawn value from `from` to `to`. With `followsGlobalSpeed` the
// spring runs at the global animation speed; in any case it jumps at once when the global
// speed turns animations off, or when `animate` is false.
void runCardSpring(Animation& animation, SpringCurve spring, bool followsGlobalSpeed, bool animate, double from,
                   double to, std::function<void(double)> apply);

}  // namespace varomint
