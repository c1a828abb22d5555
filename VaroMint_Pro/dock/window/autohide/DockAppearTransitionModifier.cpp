#include "VaroMint_Pro/dock/window/autohide/DockAppearTransitionModifier.h"

#include "VaroMint_Pro/settings/AnimationSpeed.h"

namespace varomint {

std::optional<double> DockAppearTransitionModifier::contentAppeared(double speed) {
    if (appeared_) return std::nullopt;
    appeared_ = true;
    return scaledAnimationDuration(kAppearSpring.settlingTime(), speed);
}

}  // namespace varomint
