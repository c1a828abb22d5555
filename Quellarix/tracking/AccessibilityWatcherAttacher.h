#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <mutex>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AccessibilityWatcherManager;
class KeyedTaskScheduler;
class WindowRepository;
class WindowTracker;

// Attaches the per-process accessibility watchers of the tracking session's watcher manager.
// An attach the application refuses is retried after 1, 2, 4, 8 and 16 seconds, then abandoned;
// one that succeeds on a retry tracks the application again. The retries hold the tracker,
// which owns this, weakly. Callable from any thread.
class AccessibilityWatcherAttacher {
public:
    static constexpr int kMaxRetries = 5;

    AccessibilityWatcherAttacher(WindowTracker& tracker, platform::Platform& platform, WindowRepository& repository,
                                 KeyedTaskScheduler& scheduler, platform::Queue& axQueue);
    AccessibilityWatcherAttacher(const AccessibilityWatcherAttacher&) = delete;
    AccessibilityWatcherAttacher& operator=(const AccessibilityWatcherAttacher&) = delete;

    // The manager of the running session; none while the tracker is stopped.
    std::shared_ptr<AccessibilityWatcherManager> manager() const;
    void setManager(std::shared_ptr<AccessibilityWatcherManager> manager);
    // Ends the session: the manager is handed back and every retry count forgotten.
    std::shared_ptr<AccessibilityWatcherManager> takeManager();

    // Nothing for an ignored or excluded pid, or without a manager.
    void attach(qint32 pid, const QString& reason);
    // Stops watching the pid and forgets its retries.
    void detach(qint32 pid);
    void forgetRetries(qint32 pid);

private:
    void scheduleRetry(qint32 pid);
    void retry(qint32 pid, int attempt);

    WindowTracker& tracker_;
    platform::Platform& platform_;
    WindowRepository& repository_;
    KeyedTaskScheduler& scheduler_;
    platform::Queue& axQueue_;

    mutable std::mutex managerMutex_;
    std::shared_ptr<AccessibilityWatcherManager> manager_;

    std::mutex retryMutex_;
    QHash<qint32, int> retryAttempts_;
};

}  // namespace quellarix
