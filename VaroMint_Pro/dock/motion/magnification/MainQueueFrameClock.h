#pragma once

#include "VaroMint_Pro/dock/motion/magnification/FrameClock.h"

#include "Platform/core/Types.h"

#include <functional>
#include <memory>

namespace varomint {

// Frames on the platform's main queue at the display's rate (60 Hz), so that tests step them on
// virtual time. Destroying the clock ends its ticks.
class MainQueueFrameClock final : public FrameClock {
public:
    static constexpr platform::Duration kFrameInterval{16'666'667};

    explicit MainQueueFrameClock(std::function<void()> tick);
    ~MainQueueFrameClock() override;

    void start() override;
    void pause() override;
    bool isPaused() const override;

private:
    struct State;
    static void schedule(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

}  // namespace varomint
