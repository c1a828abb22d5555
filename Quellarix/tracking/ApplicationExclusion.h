#pragma once

#include "Platform/workspace/RunningApplication.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <mutex>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AccessibilityEventHandler;
class AccessibilityWatcherAttacher;
class ProcessWatcher;
class WindowEventPublisher;
class WindowRepository;
class WindowTracker;

// Keeps the applications whose bundle identifiers are excluded out of the accessibility work:
// a newly excluded one loses its watcher and its stored windows, one whose exclusion is lifted
// is watched and tracked again. The tracks hold the tracker, which owns this, weakly.
class ApplicationExclusion {
public:
    ApplicationExclusion(WindowTracker& tracker, platform::Platform& platform, WindowRepository& repository,
                         WindowEventPublisher& publisher, ProcessWatcher& processWatcher,
                         AccessibilityWatcherAttacher& watchers, AccessibilityEventHandler& windowEvents,
                         platform::Queue& globalQueue);
    ApplicationExclusion(const ApplicationExclusion&) = delete;
    ApplicationExclusion& operator=(const ApplicationExclusion&) = delete;

    QSet<QString> excludedBundleIDs() const;
    // Main thread.
    void setExcludedBundleIDs(QSet<QString> ids);
    // True when the application's bundle identifier is excluded. Any thread.
    bool isExcluded(const platform::RunningApplication& application) const;
    // Stores the excluded ones among the applications running at start.
    void excludeRunning(const QList<platform::RunningApplicationRef>& apps);

private:
    QSet<qint32> excludedPIDs(const QList<platform::RunningApplicationRef>& apps) const;

    WindowTracker& tracker_;
    platform::Platform& platform_;
    WindowRepository& repository_;
    WindowEventPublisher& publisher_;
    ProcessWatcher& processWatcher_;
    AccessibilityWatcherAttacher& watchers_;
    AccessibilityEventHandler& windowEvents_;
    platform::Queue& globalQueue_;

    mutable std::mutex mutex_;
    QSet<QString> excludedBundleIDs_;
};

}  // namespace quellarix
