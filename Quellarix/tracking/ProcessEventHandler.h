#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/system/ProcessEvent.h"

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
class WindowEventPublisher;
class WindowRepository;
class WindowTracker;

// Follows the process watcher's events: a launched application is watched and tracked, again
// after 3 and 8 seconds while it shows no window; a terminated one is forgotten with its
// windows; an activated one is tracked again and its focused window marked as just used; a
// space change scans every application, at most once every two minutes with one trailing scan.
// Runs on the global queue; the work it schedules holds the tracker, which owns this, weakly.
class ProcessEventHandler {
public:
    ProcessEventHandler(WindowTracker& tracker, platform::Platform& platform, WindowRepository& repository,
                        WindowEventPublisher& publisher, KeyedTaskScheduler& scheduler, platform::Queue& axQueue,
                        platform::Queue& globalQueue, AccessibilityWatcherAttacher& watchers,
                        AccessibilityEventHandler& windowEvents);
    ProcessEventHandler(const ProcessEventHandler&) = delete;
    ProcessEventHandler& operator=(const ProcessEventHandler&) = delete;

    void handle(const ProcessEvent& event);

private:
    struct SpaceScanState {
        double lastScan = 0;  // seconds of system uptime
        bool trailingScheduled = false;
    };

    void handleApplicationLaunched(const platform::RunningApplicationRef& app);
    void handleApplicationTerminated(qint32 pid);
    void handleApplicationActivated(const platform::RunningApplicationRef& app);
    void scheduleLaunchRetrack(const platform::RunningApplicationRef& app, int attempt);
    void touchFocusedWindow(const platform::RunningApplicationRef& app);
    static platform::Task<void> retrackLaunchedApplication(std::weak_ptr<WindowTracker> weak, ProcessEventHandler* self,
                                                           platform::RunningApplicationRef app);
    static platform::Task<void> retrackAttempt(std::weak_ptr<WindowTracker> weak, ProcessEventHandler* self,
                                               platform::RunningApplicationRef app, int attempt);
    static platform::Task<void> touchAfterActivation(std::weak_ptr<WindowTracker> weak, ProcessEventHandler* self,
                                                     platform::RunningApplicationRef app, double activatedAt);
    static platform::Task<void> scanAfterSpaceChange(std::weak_ptr<WindowTracker> weak, ProcessEventHandler* self);
    static platform::Task<void> trailingSpaceScan(std::weak_ptr<WindowTracker> weak, ProcessEventHandler* self,
                                                  platform::Duration delay);

    WindowTracker& tracker_;
    platform::Platform& platform_;
    WindowRepository& repository_;
    WindowEventPublisher& publisher_;
    KeyedTaskScheduler& scheduler_;
    platform::Queue& axQueue_;
    platform::Queue& globalQueue_;
    AccessibilityWatcherAttacher& watchers_;
    AccessibilityEventHandler& windowEvents_;

    std::mutex spaceScanMutex_;
    SpaceScanState spaceScanState_;
};

}  // namespace quellarix
