#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowEvent.h"
#include "Quellarix/model/WindowOperationError.h"

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AccessibilityEventHandler;
class AccessibilityWatcherAttacher;
class ApplicationExclusion;
class DiscoveryConfiguration;
class DiscoveryPasses;
class FloatingAgentWatcher;
class KeyedTaskScheduler;
class MinimizedStateReconciler;
class NotificationCenterWatch;
class PreviewPurgeLoop;
class PreviewRefresher;
class ProcessEventHandler;
class ProcessWatcher;
class SystemWakeHandler;
class TrackedWindowOperations;
class WakeRecovery;
class WindowDiscovery;
class WindowEventPublisher;
class WindowRepository;
struct ChangeReport;
enum class WindowCaptureQuality;

// Keeps the window store in step with the running applications and their windows, and
// publishes every change as a WindowEvent. Inputs: the process watcher's events, the per-process
// accessibility watchers' events, system wake, and the facade's requests. The facade owns the
// one tracker for the life of the process and calls it from the main thread; the tracker's own
// work runs as tasks on the global queue and on its serial queue "com.quellarix.ax".
//
// Events go out after the tracker has released its locks, on whatever thread sent them.
class WindowTracker : public std::enable_shared_from_this<WindowTracker> {
public:
    using EventReceiver = std::function<void(const WindowEvent&)>;
    using FocusObserver = std::function<void(quint32 windowID, qint32 pid)>;

    // Applies to every accessibility call of the process.
    static constexpr float axMessagingTimeout = 2.0f;

    // Shared, because tracker work that crosses threads holds it weakly.
    static std::shared_ptr<WindowTracker> create();
    static std::shared_ptr<WindowTracker> create(platform::Platform& platform);
    ~WindowTracker();
    WindowTracker(const WindowTracker&) = delete;
    WindowTracker& operator=(const WindowTracker&) = delete;

    // --- Streams and collaborators ---
    platform::Subscription events(EventReceiver receiver);
    WindowRepository& repository() const;
    ProcessWatcher& processWatcher() const;
    FloatingAgentWatcher& floatingAgents();
    // The discovery the next track uses (store, shareable-content cache, screenshot settings).
    WindowDiscovery discovery() const;
    platform::RunningApplicationRef frontmostApplication() const;
    bool isFloatingAgent(const platform::RunningApplication& application) const;
    // True when the application's bundle identifier is excluded.
    bool isExcluded(const platform::RunningApplication& application) const;

    // --- Configuration, written by the facade together with discovery's screenshot service ---
    bool headless() const;
    void setHeadless(bool headless);
    WindowCaptureQuality previewCaptureQuality() const;
    void setPreviewCaptureQuality(WindowCaptureQuality quality);
    int previewResolutionScale() const;
    void setPreviewResolutionScale(int scale);

    // --- Lifecycle (main thread); both idempotent ---
    void startTracking();
    void stopTracking();
    bool isTracking() const { return isTracking_.load(std::memory_order_acquire); }

    // --- Exclusion (main thread) ---
    QSet<QString> excludedBundleIDs() const;
    void setExcludedBundleIDs(QSet<QString> ids);

    // --- Tracking, any thread ---
    platform::Task<QList<CapturedWindow>> trackApplication(platform::RunningApplicationRef app);
    platform::Task<void> performFullScan();
    QList<CapturedWindow> windows(qint32 pid) const;
    void publishChangeReport(const ChangeReport& report);
    // Marks the stored window as just used and publishes it; nothing when it is not stored.
    void emitWindowChanged(quint32 windowID, qint32 pid);
    // Told on the main thread of every window focused through focusWindow; set by the facade
    // that owns the tracker, on the main thread, before anything is focused.
    void setFocusObserver(FocusObserver observer);

    // --- Window operations: the window's own operation, then the store and the events brought
    // in line. A failed operation changes neither. An excluded or ignored owner makes each a
    // silent no-op; the toggles then return the passed window's flag. ---
    platform::Task<WindowOperationResult<>> closeWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> minimizeWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> restoreWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<bool>> toggleMinimized(CapturedWindow window);
    platform::Task<WindowOperationResult<>> focusWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> hideOwner(CapturedWindow window);
    platform::Task<WindowOperationResult<>> unhideOwner(CapturedWindow window);
    platform::Task<WindowOperationResult<bool>> toggleOwnerHidden(CapturedWindow window);
    platform::Task<WindowOperationResult<>> enterFullScreen(CapturedWindow window);
    platform::Task<WindowOperationResult<>> exitFullScreen(CapturedWindow window);
    platform::Task<WindowOperationResult<>> toggleFullScreen(CapturedWindow window);

    // Brings the stored minimized flags in line with the accessibility system.
    platform::Task<QList<CapturedWindow>> reconcileMinimizedState(qint32 pid);
    // Captures the previews of the pid's windows that are missing or stale.
    platform::Task<QList<CapturedWindow>> refreshStalePreviews(qint32 pid);
    platform::Task<void> refreshPreviews(qint32 pid);
    platform::Task<std::optional<QImage>> captureWindowPreview(quint32 windowID);
    platform::Task<QList<CapturedWindow>> trackAndRefreshPreviews(platform::RunningApplicationRef app);

private:
    explicit WindowTracker(platform::Platform& platform);

    platform::Queue& globalQueue() const;

    void attachStartupWatchers(const QList<qint32>& pids);

    platform::Platform& platform_;
    const std::shared_ptr<WindowRepository> repository_;
    const std::unique_ptr<WindowEventPublisher> publisher_;

    mutable std::mutex floatingAgentsMutex_;
    std::shared_ptr<FloatingAgentWatcher> floatingAgents_;

    const std::unique_ptr<DiscoveryConfiguration> configuration_;

    const std::unique_ptr<ProcessWatcher> processWatcher_;
    QMetaObject::Connection processEventsConnection_;

    std::mutex stateMutex_;  // written on main, read by the parts' threads
    platform::Subscription accessibilityEvents_;

    const std::unique_ptr<KeyedTaskScheduler> scheduler_;

    platform::Queue& axQueue_;

    std::atomic<bool> isTracking_{false};
    const std::unique_ptr<WakeRecovery> wake_;

    const std::unique_ptr<TrackedWindowOperations> operations_;
    const std::unique_ptr<MinimizedStateReconciler> minimizedStates_;
    const std::unique_ptr<PreviewRefresher> previews_;
    const std::unique_ptr<AccessibilityWatcherAttacher> watchers_;
    const std::unique_ptr<NotificationCenterWatch> notificationCenter_;
    const std::unique_ptr<AccessibilityEventHandler> windowEvents_;
    const std::unique_ptr<ProcessEventHandler> processEvents_;
    const std::unique_ptr<SystemWakeHandler> systemWake_;
    const std::unique_ptr<DiscoveryPasses> passes_;
    const std::unique_ptr<PreviewPurgeLoop> previewPurge_;
    const std::unique_ptr<ApplicationExclusion> exclusion_;
};

}  // namespace quellarix
