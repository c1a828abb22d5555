#include "VaroMint_Pro/dock/window/autohide/AutoHideSlide.h"

namespace varomint {

AutoHideSlide::AutoHideSlide(platform::Platform& platform, Inputs inputs, std::function<void()> moved)
    : inputs_(std::move(inputs)), moved_(std::move(moved)), animator_(platform, [this](QPointF offset) {
          offset_ = offset;
          moved_();
      }) {}

QPointF AutoHideSlide::target() const {
    AutoHideSlideModifier::Inputs in = inputs_();
    // A dock parked over a full-screen space sits where a hidden auto-hiding dock would.
    if (parked_) {
        in.isVisible = false;
        in.shouldAutoHide = true;
    }
    return modifier_.offset(in);
}

void AutoHideSlide::slide(bool animated) {
    const std::optional<AutoHideSlideAnimation> animation =
        animated ? modifier_.animationForChange(inputs_()) : std::nullopt;
    animator_.moveTo(target(), animation);
}

void AutoHideSlide::setParked(bool parked, std::optional<AutoHideSlideAnimation> animation) {
    parked_ = parked;
    animator_.moveTo(target(), animation);
}

void AutoHideSlide::frameChanged(const QRectF& frame) {
    modifier_.frameChanged(frame);
    // How far a hidden dock slides depends on its frame; a new frame is not a new slide.
    if (const QPointF t = target(); t != animator_.target() && !animator_.isRunning()) animator_.moveTo(t, std::nullopt);
}

}  // namespace varomint
