#pragma once

#include "Platform/core/Types.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <optional>

namespace varomint {

// The spring every auto-hide and full-screen slide uses: response = the slide duration, critically
// damped, run at the global animation speed.
struct AutoHideSlideAnimation {
    SpringCurve spring;
    double speed = 1;

    // Empty when the change is to jump: a duration of 0 or less, or a speed that skips animation.
    static std::optional<AutoHideSlideAnimation> make(double duration, double speed);

    // When the slide counts as done for its completion (the spring's response at this speed).
    platform::Duration logicalDuration() const;
    // Until the spring settles, at this speed.
    platform::Duration settlingDuration() const;
    // Progress from 0 to 1 after `elapsed`.
    double progress(platform::Duration elapsed) const;
};

}  // namespace varomint
