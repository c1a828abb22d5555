#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/model/CapturedWindow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <mutex>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AccessibilityWatcherAttacher;
class ProcessWatcher;
class WindowEventPublisher;
class WindowRepository;
class WindowTracker;

// The tracker's discovery passes: one application's windows discovered and merged into the
// store, the vanished ones purged, and the full scan of every regular application. A new track
// of a process cancels the one in flight. Any thread; a caller holds the tracker, which owns
// this, while a pass runs.
class DiscoveryPasses {
public:
    DiscoveryPasses(WindowTracker& tracker, platform::Platform& platform, WindowRepository& repository,
                    WindowEventPublisher& publisher, ProcessWatcher& processWatcher,
                    AccessibilityWatcherAttacher& watchers, platform::Queue& globalQueue);
    DiscoveryPasses(const DiscoveryPasses&) = delete;
    DiscoveryPasses& operator=(const DiscoveryPasses&) = delete;

    // The windows discovered; none for an ignored, excluded or no longer regular application,
    // whose stored windows are purged.
    platform::Task<QList<CapturedWindow>> trackApplication(platform::RunningApplicationRef app);
    platform::Task<void> performFullScan();

    // A track for keyed work, which wants no result; nothing once the tracker is gone.
    static platform::Task<void> trackDroppingResult(std::weak_ptr<WindowTracker> weak,
                                                    platform::RunningApplicationRef app);

private:
    struct InFlightTrack {
        quint64 serial = 0;
        platform::TaskHandle<QList<CapturedWindow>> task;
    };

    static platform::Task<QList<CapturedWindow>> runTrack(std::weak_ptr<WindowTracker> weak, DiscoveryPasses* self,
                                                          platform::RunningApplicationRef app, QString name,
                                                          int policy);

    WindowTracker& tracker_;
    platform::Platform& platform_;
    WindowRepository& repository_;
    WindowEventPublisher& publisher_;
    ProcessWatcher& processWatcher_;
    AccessibilityWatcherAttacher& watchers_;
    platform::Queue& globalQueue_;

    std::mutex inFlightMutex_;
    QHash<qint32, InFlightTrack> inFlightTracks_;
    quint64 nextTrackSerial_ = 0;
};

}  // namespace quellarix
