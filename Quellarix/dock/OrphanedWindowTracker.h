#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Subscription.h"
#include "Quellarix/dock/PublishedList.h"
#include "Quellarix/dock/DockMinimizedWindow.h"
#include "Quellarix/windowserver/ScreenshotService.h"
#include "Quellarix/windowserver/WindowCaptureQuality.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {
class Queue;
}  // namespace platform

namespace quellarix {

class DockAXObserver;

// The minimized-window reader of the system Dock: matches each "AXMinimizedWindowDockItem" to
// an off-screen window of the window server by title, captures its preview and publishes the
// windows in the order this reader first matched them. Restores a window by pressing its Dock
// item, hiding it from the list until the Dock drops the item. Without a system Dock, the
// desktop's own list of minimized windows stands in for the Dock's items, each already naming
// its window, and restoring asks the desktop to bring the window back. Rebuilds and captures run on
// "com.quellarix.dockMinimized", rebuild requests coalesced to one pending.
//
// Publishing: a platform::Subscribers current value. Lists are sent from the work queue, the
// empty list of stop() from the main thread; subscribe with the main queue to receive them
// there. start, stop and restore are main-thread calls; the settings may be set from any thread.
// Made through create(): queued work holds the reader weakly.
class OrphanedWindowTracker : public std::enable_shared_from_this<OrphanedWindowTracker> {
    struct Passkey {};

public:
    using Receiver = std::function<void(const QList<DockMinimizedWindow>&)>;
    using ExclusionTest = std::function<bool(qint32 pid)>;

    // Rebuilds after start, beside the one at once.
    static constexpr std::array<std::chrono::milliseconds, 2> kStartRebuildDelays{std::chrono::milliseconds(2000),
                                                                                  std::chrono::milliseconds(8000)};
    // The first capture waits this long after the window is matched; the two retries follow.
    static constexpr std::chrono::milliseconds kFirstCaptureDelay{600};
    static constexpr std::array<std::chrono::milliseconds, 2> kCaptureRetryDelays{std::chrono::milliseconds(1000),
                                                                                  std::chrono::milliseconds(3000)};

    static std::shared_ptr<OrphanedWindowTracker> create(
        platform::Platform& platform = platform::Platform::current());

    OrphanedWindowTracker(Passkey, platform::Platform& platform);
    ~OrphanedWindowTracker();
    OrphanedWindowTracker(const OrphanedWindowTracker&) = delete;
    OrphanedWindowTracker& operator=(const OrphanedWindowTracker&) = delete;

    // Nothing when already in that state; both log at info level.
    void start();
    void stop();
    bool isActive() const;

    // Any thread.
    void scheduleRebuild();
    // Presses the Dock item of that id; nothing for an unknown id or an excluded owner.
    void restore(const QString& id);

    // The current list.
    QList<DockMinimizedWindow> windows() const;
    // Every later list on `queue`.
    platform::Subscription subscribe(platform::Queue& queue, Receiver receiver);

    // --- Settings the facade keeps equal to its own ---
    // Always false until set; an empty function restores that.
    void setExclusionTest(ExclusionTest isExcluded);
    bool isExcluded(qint32 pid) const;
    WindowCaptureQuality previewCaptureQuality() const;
    void setPreviewCaptureQuality(WindowCaptureQuality quality);
    int previewResolutionScale() const;
    void setPreviewResolutionScale(int scale);
    ScreenshotService screenshotService() const;

    DockAXObserver& dockObserver() const { return *dockObserver_; }

private:
    // A Dock item, or an entry of the desktop's list, which knows its window.
    struct Item {
        QString title;
        std::optional<quint32> windowID;
        std::function<void()> press;
    };
    // A window-server window that may be a Dock item's.
    struct Candidate {
        quint32 windowID = 0;
        qint32 ownerPID = 0;
    };
    // Touched on the work queue only.
    struct QueueState {
        QHash<quint32, QImage> previewCache;
        QSet<quint32> scheduledCaptures;
        QSet<QString> suppressedIDs;
        bool rebuildScheduled = false;
        QHash<quint32, int> firstSeenOrder;
        int seenCounter = 0;
    };

    QList<Item> readItems() const;
    QHash<QString, QList<Candidate>> windowsByTitle() const;
    void rebuild();
    void resetState();
    void scheduleCapture(quint32 windowID, int attempt);
    void performCapture(quint32 windowID, int attempt);
    void publish(const QList<DockMinimizedWindow>& windows);
    void setItemPresses(QHash<QString, std::function<void()>> presses);

    platform::Platform& platform_;
    platform::Queue& queue_;
    const std::shared_ptr<DockAXObserver> dockObserver_;

    std::atomic<std::shared_ptr<const ExclusionTest>> isExcluded_;
    mutable std::mutex settingsMutex_;
    ScreenshotService screenshotService_;
    WindowCaptureQuality previewCaptureQuality_ = WindowCaptureQuality::nominal;
    int previewResolutionScale_ = 1;

    mutable std::mutex activeMutex_;
    bool isActive_ = false;
    mutable std::mutex pressesMutex_;
    QHash<QString, std::function<void()>> itemPresses_;
    platform::Subscription desktopMinimized_;
    PublishedList<DockMinimizedWindow> published_;
    QueueState state_;
};

}  // namespace quellarix
