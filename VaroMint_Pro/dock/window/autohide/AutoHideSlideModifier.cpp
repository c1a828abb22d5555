#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideModifier.h"

#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideOffset.h"

namespace varomint {

QPointF AutoHideSlideModifier::offset(const Inputs& in) const {
    if (!isHidden(in)) return {};
    return autoHideSlideOffset(in.dockPosition, in.dockFrame, in.edgePadding, in.iconSize);
}

double AutoHideSlideModifier::opacity(const Inputs& in) const {
    if (hasAppeared_ || !in.shouldAutoHide) return 1;
    return in.isVisible ? 1 : 0;
}

bool AutoHideSlideModifier::allowsHitTesting(const Inputs& in) const { return !in.shouldAutoHide || in.isVisible; }

std::optional<AutoHideSlideAnimation> AutoHideSlideModifier::animationForChange(const Inputs& in) const {
    if (!hasAppeared_) return std::nullopt;
    return AutoHideSlideAnimation::make(in.autoHideAnimationDuration, in.animationSpeed);
}

void AutoHideSlideModifier::frameChanged(const QRectF& frame) {
    if (!hasAppeared_ && frame != QRectF()) hasAppeared_ = true;
}

}  // namespace varomint
