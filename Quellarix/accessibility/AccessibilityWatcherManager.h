#pragma once

#include "Platform/core/Platform.h"
#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Quellarix/accessibility/AccessibilityEvent.h"

#include <QList>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace quellarix {

class AccessibilityWatcher;

// One AccessibilityWatcher per tracked process, their events merged into one stream of
// (pid, event) pairs sent on the observer work queue. Thread-safe.
class AccessibilityWatcherManager {
public:
    using Handler = std::function<void(qint32 pid, const AccessibilityEvent& event)>;

    explicit AccessibilityWatcherManager(platform::Platform& platform = platform::Platform::current());
    ~AccessibilityWatcherManager();
    AccessibilityWatcherManager(const AccessibilityWatcherManager&) = delete;
    AccessibilityWatcherManager& operator=(const AccessibilityWatcherManager&) = delete;

    // Subscribes to the merged stream; the handler runs on the observer work queue.
    platform::Subscription events(Handler handler);

    // True when the pid is watched afterwards.
    bool watch(qint32 pid);
    void unwatch(qint32 pid);
    bool isWatching(qint32 pid) const;
    void stopAll();
    // Detaches and reattaches every watcher; those that cannot reattach are dropped.
    void reattachAll();

    // The watcher of a pid, or null.
    std::shared_ptr<AccessibilityWatcher> watcher(qint32 pid) const;
    QList<qint32> watchedPIDs() const;

private:
    using Subject = platform::Subscribers<qint32, AccessibilityEvent>;

    platform::Platform& platform_;
    const std::shared_ptr<Subject> eventSubject_;
    mutable std::mutex lock_;
    std::map<qint32, std::shared_ptr<AccessibilityWatcher>> watchers_;
    std::map<qint32, platform::Subscription> subscriptions_;
};

}  // namespace quellarix
