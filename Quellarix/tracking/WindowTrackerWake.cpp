#include "Quellarix/tracking/WindowTracker.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AccessibilityCanary.h"
#include "Quellarix/accessibility/AccessibilityWatcher.h"
#include "Quellarix/accessibility/AccessibilityWatcherManager.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/KeyedTaskScheduler.h"
#include "Quellarix/tracking/WakeRecovery.h"

namespace quellarix {

void WindowTracker::installWakeObserver() {
    const std::weak_ptr<WindowTracker> weak = weak_from_this();
    platform::Subscription observer = platform_.workspace().observe(
        platform::NSWorkspaceDidWakeNotification, platform_.executor().main(), [weak](const platform::WorkspaceNotification&) {
            if (const auto tracker = weak.lock()) tracker->handleSystemWake();
        });
    std::lock_guard lock(stateMutex_);
    wakeObserver_ = std::move(observer);
}

void WindowTracker::removeWakeObserver() {
    platform::Subscription observer;
    {
        std::lock_guard lock(stateMutex_);
        observer = std::move(wakeObserver_);
    }
    observer.cancel();
}

void WindowTracker::handleSystemWake() {
    if (!isTracking()) return;
    send(WindowEvent::SystemWoke{});
    Logger::info(QStringLiteral("System wake detected, starting canary-gated recovery"));
    wake_->cancelTask();
    wake_->beginCooldown();
    resetKeyedWork();
    if (const auto manager = watcherManager()) manager->reattachAll();
    if (const auto watcher = notificationCenterWatcher()) {
        watcher->stop();
        (void)watcher->start();
    }
    wake_->replaceTask(platform::spawn(globalQueue(), runWakeRecovery(weak_from_this())));
}

platform::Task<void> WindowTracker::runWakeRecovery(std::weak_ptr<WindowTracker> weak) {
    const auto tracker = weak.lock();
    if (!tracker) co_return;
    WindowTracker* raw = tracker.get();
    const std::function<bool()> canary = [] { return axCanaryPasses(); };
    const std::function<bool()> keepGoing = [raw] { return raw->isTracking(); };
    const WakeRecovery::CanaryOutcome outcome = co_await WakeRecovery::awaitCanary(canary, keepGoing);
    if (outcome == WakeRecovery::CanaryOutcome::abandoned) co_return;
    const bool cancelled = co_await platform::isCancelled();
    if (cancelled || !tracker->isTracking()) co_return;

    co_await tracker->performFullScan();
    if (const auto manager = tracker->watcherManager()) manager->reattachAll();
    if (const auto watcher = tracker->notificationCenterWatcher()) {
        watcher->stop();
        (void)watcher->start();
    }
    tracker->wake_->clearCooldown();
    co_await platform::on(tracker->platform_.executor().main());
    tracker->send(WindowEvent::WakeRecoveryCompleted{});
}

}  // namespace quellarix
