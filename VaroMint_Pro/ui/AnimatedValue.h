#pragma once

#include "Platform/core/Types.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/SpringCurve.h"
#include "VaroMint_Pro/ui/TimingCurve.h"

#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

// A number that animations move on the platform clock, each scaled by the global animation
// speed when it starts (no animation from 3.99 up). `changed` runs after every change. [main]
class AnimatedValue {
public:
    using Changed = std::function<void(double value)>;

    AnimatedValue(double initial, Changed changed, platform::Platform& platform);
    AnimatedValue(double initial, Changed changed);

    double value() const { return value_; }
    bool isAnimating() const { return animation_.isRunning(); }

    // At once, ending a running animation where it stands.
    void set(double target);
    void animate(double target, platform::Duration base, TimingCurve curve);
    void spring(double target, SpringCurve spring);
    // The same at a given animation speed instead of the global one (1 runs it as built).
    void spring(double target, SpringCurve spring, double speed);

private:
    void moveTo(double target, const std::function<void(Animation::Step)>& start);

    double value_;
    Changed changed_;
    Animation animation_;
};

}  // namespace varomint
