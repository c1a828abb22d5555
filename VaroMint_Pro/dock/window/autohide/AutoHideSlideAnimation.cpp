#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimation.h"

#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/Animation.h"

namespace varomint {

std::optional<AutoHideSlideAnimation> AutoHideSlideAnimation::make(double duration, double speed) {
    if (!(duration > 0) || skipsAnimation(speed)) return std::nullopt;
    const std::optional<double> scaled = scaledAnimationDuration(1.0, speed);
    return AutoHideSlideAnimation{SpringCurve(duration, 1.0), scaled ? 1.0 / *scaled : 1.0};
}

platform::Duration AutoHideSlideAnimation::logicalDuration() const { return seconds(spring.response() / speed); }

platform::Duration AutoHideSlideAnimation::settlingDuration() const { return seconds(spring.settlingTime() / speed); }

double AutoHideSlideAnimation::progress(platform::Duration elapsed) const {
    if (elapsed >= settlingDuration()) return 1.0;
    return spring.value(std::chrono::duration<double>(elapsed).count() * speed);
}

}  // namespace varomint
