#include "VaroMint_Pro/ui/AnimatedValue.h"

#include "Platform/core/Platform.h"

namespace varomint {

AnimatedValue::AnimatedValue(double initial, Changed changed, platform::Platform& platform)
    : value_(initial), changed_(std::move(changed)), animation_(platform) {}

AnimatedValue::AnimatedValue(double initial, Changed changed)
    : AnimatedValue(initial, std::move(changed), platform::Platform::current()) {}

void AnimatedValue::set(double target) {
    animation_.stop();
    if (value_ == target) return;
    value_ = target;
    if (changed_) changed_(value_);
}

void AnimatedValue::moveTo(double target, const std::function<void(Animation::Step)>& start) {
    const double from = value_;
    if (from == target) {
        animation_.stop();
        return;
    }
    start([this, from, target](double progress) {
        value_ = from + (target - from) * progress;
        if (changed_) changed_(value_);
    });
}

void AnimatedValue::animate(double target, platform::Duration base, TimingCurve curve) {
    const auto duration = scaledAnimationDuration(base, currentAnimationSpeed());
    if (!duration) return set(target);
    moveTo(target, [&](Animation::Step step) { animation_.start(*duration, curve, std::move(step)); });
}

void AnimatedValue::spring(double target, SpringCurve spring) { this->spring(target, spring, currentAnimationSpeed()); }

void AnimatedValue::spring(double target, SpringCurve spring, double speed) {
    const std::optional<SpringCurve> scaled = scaledSpring(spring, speed);
    if (!scaled) return set(target);
    moveTo(target, [&](Animation::Step step) { animation_.start(*scaled, std::move(step)); });
}

}  // namespace varomint
