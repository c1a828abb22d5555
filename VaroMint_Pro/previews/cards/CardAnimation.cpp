#include "VaroMint_Pro/previews/cards/CardAnimation.h"

namespace varomint {

void runCardSpring(Animation& animation, SpringCurve spring, bool followsGlobalSpeed, bool animate, double from,
                   double to, std::function<void(double)> apply) {
    const double settle = spring.settlingTime();
    const std::optional<platform::Duration> duration =
        scaledAnimationDuration(seconds(settle), followsGlobalSpeed ? currentAnimationSpeed() : 1.0);
    const bool off = !scaledAnimationDuration(seconds(settle), currentAnimationSpeed());
    if (!animate || off || !duration) {
        animation.stop();
        apply(to);
        return;
    }
    animation.start(
        *duration, [spring, settle](double t) { return t >= 1 ? 1.0 : spring.value(t * settle); },
        [from, to, apply](double progress) { apply(from + (to - from) * progress); });
}

}  // namespace varomint
