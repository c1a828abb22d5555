#pragma once

#include "Platform/core/Types.h"

#include <algorithm>
#include <chrono>

namespace quellarix {

// One process's run of window-destroyed events. The destroy handling waits longer while a
// burst goes on, so a storm of closing windows is settled once it has ended.
struct DestroyBurstState {
    static constexpr platform::Duration kInitialInterval = std::chrono::milliseconds(50);
    static constexpr platform::Duration kMaximumInterval = std::chrono::milliseconds(800);
    static constexpr platform::Duration kBurstWindow = std::chrono::milliseconds(1500);
    static constexpr double kGrowth = 2.0;
    // "Destroy burst tapering" is logged from this event count on.
    static constexpr int kTaperingLogCount = 3;

    platform::Duration lastEventTime{};  // continuous clock
    platform::Duration currentInterval = kInitialInterval;
    int eventCount = 0;

    // The state of a process's first destroy event, before it is recorded.
    static DestroyBurstState startingAt(platform::Duration now) { return DestroyBurstState{now, kInitialInterval, 0}; }

    // Records one destroy event at `now` (continuous clock).
    void record(platform::Duration now) {
        if (now - lastEventTime > kBurstWindow) {
            currentInterval = kInitialInterval;
            eventCount = 1;
        } else {
            eventCount += 1;
            if (eventCount >= 2) {
                const auto grown = std::chrono::duration_cast<platform::Duration>(currentInterval * kGrowth);
                currentInterval = std::min(grown, kMaximumInterval);
            }
        }
        lastEventTime = now;
    }
};

}  // namespace quellarix
