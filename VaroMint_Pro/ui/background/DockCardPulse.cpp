#include "VaroMint_Pro/ui/background/DockCardPulse.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"

namespace varomint {

DockCardPulse::DockCardPulse(std::function<void()> changed, platform::Platform& platform)
    : platform_(platform), opacity_(1, [changed = std::move(changed)](double) { if (changed) changed(); }, platform) {}

DockCardPulse::DockCardPulse(std::function<void()> changed)
    : DockCardPulse(std::move(changed), platform::Platform::current()) {}

DockCardPulse::~DockCardPulse() { wait_.cancel(); }

void DockCardPulse::start() {
    if (phase_ != Phase::idle) return;
    phase_ = Phase::pulsing;
    startedAt_ = platform_.clock().uptime();
    runLoop();
}

void DockCardPulse::stop() {
    wait_.cancel();
    phase_ = Phase::idle;
    if (opacity_.value() != 1) opacity_.animate(1, kStopDuration, TimingCurve::easeOut());
}

void DockCardPulse::runLoop() {
    if (platform_.clock().uptime() - startedAt_ >= kLimit) {
        phase_ = Phase::resting;
        opacity_.set(1);
        return;
    }
    if (skipsAnimation(currentAnimationSpeed())) {
        opacity_.set(1);
        wait_ = platform_.executor().main().postAfter(kPollInterval, [this] { runLoop(); });
        return;
    }
    target_ = kDimmedOpacity;
    opacity_.animate(target_, kHalfCycle, TimingCurve::easeInOut());
    after(kHalfCycle, &DockCardPulse::brighten);
}

void DockCardPulse::brighten() {
    target_ = 1;
    opacity_.animate(target_, kHalfCycle, TimingCurve::easeInOut());
    after(kHalfCycle, &DockCardPulse::runLoop);
}

void DockCardPulse::after(platform::Duration base, void (DockCardPulse::*next)()) {
    // The speed is read afresh for the wait: none once animations are off.
    const platform::Duration delay = scaledAnimationDuration(base, currentAnimationSpeed()).value_or(platform::Duration{});
    const double target = opacity_.isAnimating() ? target_ : opacity_.value();
    wait_ = platform_.executor().main().postAfter(delay, [this, next, target] {
        // The wait and the animation end together; the animation's last frame may still be due.
        opacity_.set(target);
        (this->*next)();
    });
}

}  // namespace varomint
