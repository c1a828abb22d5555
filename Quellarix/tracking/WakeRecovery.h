#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

namespace platform {
class Clock;
}

namespace quellarix {

// What the tracker keeps between a system wake and the end of its recovery: the cooldown during
// which unreliable accessibility events are dropped, the recovery task, and the canary-gated
// wait that decides when rescanning is worth it.
class WakeRecovery {
public:
    enum class CanaryOutcome { passed, budgetSpent, abandoned };

    static constexpr platform::Duration kCooldown = std::chrono::seconds(15);
    static constexpr platform::Duration kCanaryBudget = std::chrono::seconds(15);
    static constexpr platform::Duration kFirstWait = std::chrono::seconds(1);
    static constexpr double kGrowth = 2.0;

    explicit WakeRecovery(const platform::Clock& clock);
    WakeRecovery(const WakeRecovery&) = delete;
    WakeRecovery& operator=(const WakeRecovery&) = delete;

    // Read on the tracker's queue while the main thread and the recovery task write it.
    void beginCooldown();
    void clearCooldown();
    bool isCoolingDown() const;

    // Cancels the previous recovery task, if any, and keeps `task`.
    void replaceTask(platform::TaskHandle<void> task);
    void cancelTask();

    // Probes `canaryPasses` after waits of 1, 2, 4 and 8 s (cut to what is left of the 15 s
    // budget) until it passes or the budget is spent. Ends as `abandoned` as soon as the task is
    // cancelled or `keepGoing` turns false.
    static platform::Task<CanaryOutcome> awaitCanary(std::function<bool()> canaryPasses,
                                                     std::function<bool()> keepGoing);

    // The textual form of a duration in the recovery's log lines ("3.0 seconds").
    static QString describe(platform::Duration duration);

private:
    static constexpr qint64 kNoCooldown = -1;

    const platform::Clock& clock_;
    std::atomic<qint64> cooldownUntil_{kNoCooldown};  // continuous clock, nanoseconds
    std::mutex taskMutex_;
    platform::TaskHandle<void> task_;
};

}  // namespace quellarix
