#pragma once

#include "VaroMint_Pro/dock/motion/magnification/FrameClock.h"

#include "Platform/core/Types.h"
#include "VaroMint_Pro/ui/FrameBeat.h"

#include <functional>
#include <memory>

namespace varomint {

// Frames on the platform's main queue on the display's beat, so that tests step them on
// virtual time. Destroying the clock ends its ticks.
class MainQueueFrameClock final : public FrameClock {
public:
    static constexpr platform::Duration kFrameInterval = frame_beat::kInterval;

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
