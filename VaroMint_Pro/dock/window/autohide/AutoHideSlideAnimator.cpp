#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimator.h"

namespace varomint {

AutoHideSlideAnimator::AutoHideSlideAnimator(platform::Platform& platform, Apply apply)
    : animation_(platform), apply_(std::move(apply)) {}

void AutoHideSlideAnimator::moveTo(QPointF target, std::optional<AutoHideSlideAnimation> animation) {
    target_ = target;
    if (!animation) {
        animation_.stop();
        present(target);
        return;
    }
    const QPointF from = presented_;
    const platform::Duration settle = animation->settlingDuration();
    const AutoHideSlideAnimation slide = *animation;
    animation_.start(
        settle,
        [slide, settle](double linear) {
            return slide.progress(platform::Duration(std::int64_t(linear * double(settle.count()))));
        },
        [this, from, target](double progress) { present(from + (target - from) * progress); });
}

void AutoHideSlideAnimator::present(QPointF offset) {
    presented_ = offset;
    if (apply_) apply_(offset);
}

}  // namespace varomint
