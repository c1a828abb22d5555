#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"

#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

// The slow breathing of a launching card: the card's opacity eases between 1 and 0.25, each
// half cycle 0.6 s at the global animation speed, for at most 32 s. With animations off it stays
// opaque and looks again every 0.25 s. A loop that ran out rests, still held, until stop(). [main]
class DockCardPulse {
public:
    enum class Phase { idle, pulsing, resting };

    static constexpr double kDimmedOpacity = 0.25;
    static constexpr platform::Duration kHalfCycle = seconds(0.6);
    static constexpr platform::Duration kLimit = seconds(32);
    static constexpr platform::Duration kPollInterval = seconds(0.25);
    static constexpr platform::Duration kStopDuration = seconds(0.2);

    DockCardPulse(std::function<void()> changed, platform::Platform& platform);
    explicit DockCardPulse(std::function<void()> changed);
    ~DockCardPulse();
    DockCardPulse(const DockCardPulse&) = delete;
    DockCardPulse& operator=(const DockCardPulse&) = delete;

    // Does nothing while a loop is held (pulsing or resting).
    void start();
    // Drops the loop and eases back to full opacity over 0.2 s.
    void stop();

    double opacity() const { return opacity_.value(); }
    Phase phase() const { return phase_; }

private:
    void runLoop();
    void brighten();
    void after(platform::Duration base, void (DockCardPulse::*next)());

    platform::Platform& platform_;
    AnimatedValue opacity_;
    Phase phase_ = Phase::idle;
    double target_ = 1;
    platform::Duration startedAt_{};
    platform::WorkItem wait_;
};

}  // namespace varomint
