#include "Quellarix/tracking/NotificationCenterWatch.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/workspace/Constants.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/AccessibilityWatcher.h"
#include "Quellarix/system/Logger.h"
#include "Quellarix/tracking/KeyedTaskScheduler.h"
#include "Quellarix/tracking/WindowEventPublisher.h"
#include "Quellarix/tracking/WindowTracker.h"

#include <chrono>
#include <utility>

namespace quellarix {

namespace {

constexpr auto kBannerInterval = std::chrono::milliseconds(300);

platform::Task<void> finished() { co_return; }

}  // namespace

NotificationCenterWatch::NotificationCenterWatch(WindowTracker& tracker, platform::Platform& platform,
                                                 platform::Queue& watcherQueue, KeyedTaskScheduler& scheduler,
                                                 WindowEventPublisher& publisher)
    : tracker_(tracker), platform_(platform), watcherQueue_(watcherQueue), scheduler_(scheduler),
      publisher_(publisher) {}

std::shared_ptr<AccessibilityWatcher> NotificationCenterWatch::watcher() const {
    std::lock_guard lock(mutex_);
    return watcher_;
}

void NotificationCenterWatch::start() {
    platform::RunningApplicationRef notificationCenter;
    for (const auto& app : platform_.workspace().runningApplications()) {
        if (app->bundleIdentifier() == QString(platform::kNotificationCenterBundleIdentifier)) {
            notificationCenter = app;
            break;
        }
    }
    if (!notificationCenter) {
        Logger::debug(QStringLiteral("NotificationCenter UI not found"));
        return;
    }
    const qint32 pid = notificationCenter->processIdentifier();
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    watcherQueue_.post([weak, this, pid] {
        const auto tracker = weak.lock();
        if (!tracker || !tracker->isTracking()) return;
        std::shared_ptr<AccessibilityWatcher> watcher = AccessibilityWatcher::create(pid, platform_);
        if (!watcher) {
            Logger::debug(QStringLiteral("NotificationCenter UI not watchable"), QStringLiteral("pid=%1").arg(pid));
            return;
        }
        platform_.executor().main().post([weak, this, watcher, pid] {
            const auto strong = weak.lock();
            if (strong) {
                install(watcher, pid);
            } else {
                watcher->stop();
            }
        });
    });
}

void NotificationCenterWatch::install(std::shared_ptr<AccessibilityWatcher> watcher, qint32 pid) {
    {
        std::lock_guard lock(mutex_);
        if (!tracker_.isTracking() || watcher_) {
            watcher->stop();
            return;
        }
        watcher_ = watcher;
    }
    Logger::debug(QStringLiteral("Watching NotificationCenter UI"), QStringLiteral("pid=%1").arg(pid));
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    platform::Subscription subscription = watcher->events([weak, this](const AccessibilityEvent& event) {
        if (const auto tracker = weak.lock()) handle(event);
    });
    std::lock_guard lock(mutex_);
    subscription_ = std::move(subscription);
}

void NotificationCenterWatch::stop() {
    std::shared_ptr<AccessibilityWatcher> watcher;
    platform::Subscription subscription;
    {
        std::lock_guard lock(mutex_);
        watcher = std::exchange(watcher_, nullptr);
        subscription = std::move(subscription_);
    }
    subscription.cancel();
    if (watcher) watcher->stop();
}

void NotificationCenterWatch::restart() {
    if (const auto current = watcher()) {
        current->stop();
        (void)current->start();
    }
}

void NotificationCenterWatch::handle(const AccessibilityEvent& event) {
    using Kind = AccessibilityEvent::Kind;
    if (event.kind != Kind::windowCreated && event.kind != Kind::windowDestroyed) return;
    const std::weak_ptr<WindowTracker> weak = tracker_.weak_from_this();
    scheduler_.debounce(QStringLiteral("notification-banner"), kBannerInterval, [weak, this]() -> platform::Task<void> {
        if (const auto tracker = weak.lock()) publisher_.send(WindowEvent::NotificationBannerChanged{});
        return finished();
    });
}

}  // namespace quellarix
