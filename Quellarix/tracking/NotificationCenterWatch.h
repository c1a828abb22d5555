#pragma once

#include "Platform/core/Subscription.h"
#include "Quellarix/accessibility/AccessibilityEvent.h"

#include <QtGlobal>

#include <memory>
#include <mutex>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AccessibilityWatcher;
class KeyedTaskScheduler;
class WindowEventPublisher;
class WindowTracker;

// Watches the Notification Centre's windows while the tracker runs and announces the banners'
// comings and goings, debounced, as NotificationBannerChanged. The watcher is made on its own
// queue and installed on the main thread; that work holds the tracker, which owns this, weakly.
class NotificationCenterWatch {
public:
    NotificationCenterWatch(WindowTracker& tracker, platform::Platform& platform, platform::Queue& watcherQueue,
                            KeyedTaskScheduler& scheduler, WindowEventPublisher& publisher);
    NotificationCenterWatch(const NotificationCenterWatch&) = delete;
    NotificationCenterWatch& operator=(const NotificationCenterWatch&) = delete;

    // Nothing when the Notification Centre is not running or not watchable.
    void start();
    void stop();
    // Detaches and reattaches the watcher, as after a system wake.
    void restart();

private:
    std::shared_ptr<AccessibilityWatcher> watcher() const;
    void install(std::shared_ptr<AccessibilityWatcher> watcher, qint32 pid);
    void handle(const AccessibilityEvent& event);

    WindowTracker& tracker_;
    platform::Platform& platform_;
    platform::Queue& watcherQueue_;
    KeyedTaskScheduler& scheduler_;
    WindowEventPublisher& publisher_;

    mutable std::mutex mutex_;
    std::shared_ptr<AccessibilityWatcher> watcher_;
    platform::Subscription subscription_;
};

}  // namespace quellarix
