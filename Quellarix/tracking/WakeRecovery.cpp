#include "Quellarix/tracking/WakeRecovery.h"

#include "Platform/exec/Await.h"
#include "Platform/exec/Clock.h"
#include "Quellarix/system/Logger.h"

#include <algorithm>

namespace quellarix {

WakeRecovery::WakeRecovery(const platform::Clock& clock) : clock_(clock) {}

void WakeRecovery::beginCooldown() {
    cooldownUntil_.store((clock_.continuous() + kCooldown).count(), std::memory_order_release);
}

void WakeRecovery::clearCooldown() { cooldownUntil_.store(kNoCooldown, std::memory_order_release); }

bool WakeRecovery::isCoolingDown() const {
    const qint64 until = cooldownUntil_.load(std::memory_order_acquire);
    return until != kNoCooldown && clock_.continuous().count() < until;
}

void WakeRecovery::replaceTask(platform::TaskHandle<void> task) {
    std::lock_guard lock(taskMutex_);
    task_.cancel();
    task_ = std::move(task);
}

void WakeRecovery::cancelTask() {
    std::lock_guard lock(taskMutex_);
    task_.cancel();
    task_ = {};
}

QString WakeRecovery::describe(platform::Duration duration) {
    const double seconds = std::chrono::duration<double>(duration).count();
    QString text = QString::number(seconds, 'g', 12);
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text + QStringLiteral(" seconds");
}

platform::Task<WakeRecovery::CanaryOutcome> WakeRecovery::awaitCanary(std::function<bool()> canaryPasses,
                                                                       std::function<bool()> keepGoing) {
    platform::Duration elapsed{};
    platform::Duration wait = kFirstWait;
    for (;;) {
        const bool cancelledBefore = co_await platform::isCancelled();
        if (cancelledBefore || !keepGoing()) co_return CanaryOutcome::abandoned;
        // A sleep cut short by cancellation is caught by the test that follows.
        auto slept = co_await platform::sleep(wait);
        (void)slept;
        const bool cancelledAfter = co_await platform::isCancelled();
        if (cancelledAfter || !keepGoing()) co_return CanaryOutcome::abandoned;
        elapsed += wait;
        if (canaryPasses()) {
            Logger::info(QStringLiteral("AX canary passed after %1, performing full scan").arg(describe(elapsed)));
            co_return CanaryOutcome::passed;
        }
        const auto doubled = std::chrono::duration_cast<platform::Duration>(wait * kGrowth);
        Logger::debug(QStringLiteral("AX canary failed after %1, backing off").arg(describe(elapsed)),
                      QStringLiteral("nextDelay=%1").arg(describe(doubled)));
        if (elapsed >= kCanaryBudget) {
            Logger::warning(
                QStringLiteral("AX canary never passed within %1, scanning anyway").arg(describe(kCanaryBudget)));
            co_return CanaryOutcome::budgetSpent;
        }
        wait = std::min(doubled, kCanaryBudget - elapsed);
    }
}

}  // namespace quellarix
