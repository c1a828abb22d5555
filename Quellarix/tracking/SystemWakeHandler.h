#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"

#include <memory>
#include <mutex>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AccessibilityEventHandler;
class AccessibilityWatcherAttacher;
class KeyedTaskScheduler;
class NotificationCenterWatch;
class WakeRecovery;
class WindowEventPublisher;
class WindowTracker;

// Recovers the tracking after a system wake: announces the wake, drops the pending keyed work,
// reattaches the watchers and starts the cooldown, then, once the accessibility canary passes,
// scans every application, reattaches again, ends the cooldown and announces the recovery on
// the main thread. The recovery holds the tracker, which owns this; the wake observer holds it
// weakly.
class SystemWakeHandler {
public:
    SystemWakeHandler(WindowTracker& tracker, platform::Platform& platform, platform::Queue& globalQueue,
                      WakeRecovery& wake, WindowEventPublisher& publisher, KeyedTaskScheduler& scheduler,
                      AccessibilityEventHandler& windowEvents, AccessibilityWatcherAttacher& watchers,
                      NotificationCenterWatch& notificationCenter);
    SystemWakeHandler(const SystemWakeHandler&) = delete;
    SystemWakeHandler& operator=(const SystemWakeHandler&) = delete;

    // Main thread.
    void startObserving();
    // Cancels the recovery, ends the cooldown and stops observing.
    void stop();
    void handleSystemWake();

private:
    void reattachWatchers();
    static platform::Task<void> runRecovery(std::weak_ptr<WindowTracker> weak, SystemWakeHandler* self);

    WindowTracker& tracker_;
    platform::Platform& platform_;
    platform::Queue& globalQueue_;
    WakeRecovery& wake_;
    WindowEventPublisher& publisher_;
    KeyedTaskScheduler& scheduler_;
    AccessibilityEventHandler& windowEvents_;
    AccessibilityWatcherAttacher& watchers_;
    NotificationCenterWatch& notificationCenter_;

    std::mutex observerMutex_;
    platform::Subscription observer_;
};

}  // namespace quellarix
