#include "Quellarix/tracking/SystemWakeHandler.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Await.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AccessibilityCanary.h"
#include "Quellarix/accessibility/AccessibilityWatcherManager.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/AccessibilityEventHandler.h"
#include "Quellarix/tracking/AccessibilityWatcherAttacher.h"
#include "Quellarix/tracking/KeyedTaskScheduler.h"
#include "Quellarix/tracking/NotificationCenterWatch.h"
#include "Quellarix/tracking/WakeRecovery.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <functional>
#include <utility>

namespace quellarix {

SystemWakeHandler::SystemWakeHandler(WindowTracker& tracker, platform::Platform& platform, platform::Queue& globalQueue,
                                     WakeRecovery& wake, WindowEventPublisher& publisher, KeyedTaskScheduler& scheduler,
                                     AccessibilityEventHandler& windowEvents, AccessibilityWatcherAttacher& watchers,
                                     NotificationCenterWatch& notificationCenter)
    : tracker_(tracker), platform_(platform), globalQueue_(globalQueue), wake_(wake), publisher_(publisher),
      scheduler_(scheduler), windowEvents_(windowEvents), watchers_(watchers), notificationCenter_(notificationCenter) {
}

void SystemWakeHandler::startObserving() {
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    platform::Subscription observer =
        platform_.workspace().observe(platform::NSWorkspaceDidWakeNotification, platform_.executor().main(),
                                      [weak, this](const platform::WorkspaceNotification&) {
                                          if (const auto tracker = weak.lock()) handleSystemWake();
                                      });
    std::lock_guard lock(observerMutex_);
    observer_ = std::move(observer);
}

void SystemWakeHandler::stop() {
    wake_.cancelTask();
    wake_.clearCooldown();
    platform::Subscription observer;
    {
        std::lock_guard lock(observerMutex_);
        observer = std::move(observer_);
    }
    observer.cancel();
}

void SystemWakeHandler::handleSystemWake() {
    if (!tracker_.isTracking()) return;
    publisher_.send(WindowEvent::SystemWoke{});
    Logger::info(QStringLiteral("System wake detected, starting canary-gated recovery"));
    wake_.cancelTask();
    wake_.beginCooldown();
    scheduler_.reset();
    windowEvents_.forgetDestroyBursts();
    reattachWatchers();
    wake_.replaceTask(platform::spawn(globalQueue_, runRecovery(tracker_.weak_from_this(), this)));
}

void SystemWakeHandler::reattachWatchers() {
    if (const auto manager = watchers_.manager()) manager->reattachAll();
    notificationCenter_.restart();
}

platform::Task<void> SystemWakeHandler::runRecovery(std::weak_ptr<WindowTracker> weak, SystemWakeHandler* self) {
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
    self->reattachWatchers();
    self->wake_.clearCooldown();
    co_await platform::on(self->platform_.executor().main());
    self->publisher_.send(WindowEvent::WakeRecoveryCompleted{});
}

}  // namespace quellarix
