#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/accessibility/AccessibilityEvent.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowEvent.h"
#include "Quellarix/model/WindowOperationError.h"
#include "Quellarix/system/ProcessEvent.h"
#include "Quellarix/tracking/DestroyBurstState.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QMetaObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AccessibilityWatcher;
class AccessibilityWatcherManager;
class FloatingAgentWatcher;
class KeyedTaskScheduler;
class ProcessWatcher;
class WakeRecovery;
class WindowDiscovery;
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

    using Operation = std::function<platform::Task<void>()>;
    enum class StoredFlag { minimized, fullscreen };

    void send(WindowEvent::Payload payload);
    void sendDisappeared(const std::vector<CapturedWindow>& windows);
    std::shared_ptr<AccessibilityWatcherManager> watcherManager() const;
    std::shared_ptr<AccessibilityWatcher> notificationCenterWatcher() const;
    bool bundleIsExcluded(const platform::RunningApplication& app) const;
    QSet<qint32> computeExcludedPIDs(const QList<platform::RunningApplicationRef>& apps) const;
    void keepSubscription(platform::Subscription subscription);
    void debounce(const QString& key, platform::Duration interval, Operation operation);
    void coalesce(const QString& key, platform::Duration interval, Operation operation);
    void resetKeyedWork();
    platform::Queue& globalQueue() const;

    // Start and the process events.
    void handleProcessEvent(const ProcessEvent& event);
    void handleApplicationLaunched(const platform::RunningApplicationRef& app);
    void handleApplicationTerminated(qint32 pid);
    void handleApplicationActivated(const platform::RunningApplicationRef& app);
    void attachStartupWatchers(const QList<qint32>& pids);
    static platform::Task<void> retrackLaunchedApplication(std::weak_ptr<WindowTracker> weak,
                                                           platform::RunningApplicationRef app);
    void scheduleLaunchRetrack(const platform::RunningApplicationRef& app, int attempt);
    static platform::Task<void> retrackAttempt(std::weak_ptr<WindowTracker> weak, platform::RunningApplicationRef app,
                                               int attempt);
    static platform::Task<void> touchAfterActivation(std::weak_ptr<WindowTracker> weak,
                                                     platform::RunningApplicationRef app, double activatedAt);
    static platform::Task<void> trackDroppingResult(std::weak_ptr<WindowTracker> weak,
                                                    platform::RunningApplicationRef app);
    void touchFocusedWindow(const platform::RunningApplicationRef& app);
    // The application's focused window, when it has one the window server knows.
    std::optional<quint32> focusedWindowID(const platform::RunningApplicationRef& app) const;
    static platform::Task<void> scanAfterSpaceChange(std::weak_ptr<WindowTracker> weak);
    static platform::Task<void> trailingSpaceScan(std::weak_ptr<WindowTracker> weak, platform::Duration delay);
    static platform::Task<QList<CapturedWindow>> runTrack(std::weak_ptr<WindowTracker> weak,
                                                          platform::RunningApplicationRef app, QString name,
                                                          int policy);
    void startPreviewPurge();
    static platform::Task<void> previewPurgeLoop(std::weak_ptr<WindowTracker> weak);

    // Accessibility events.
    void handleAccessibilityEvent(const AccessibilityEvent& event, qint32 pid);
    void scheduleDestroyHandling(qint32 pid);
    static platform::Task<void> handleWindowsDestroyed(std::weak_ptr<WindowTracker> weak, qint32 pid);
    void applyWindowChange(qint32 pid, std::optional<quint32> windowID, const platform::AXElement& element,
                           const std::function<std::optional<CapturedWindow>(const CapturedWindow&)>& change);
    void applyGeometryChange(qint32 pid, std::optional<quint32> windowID, const platform::AXElement& element,
                             QRectF bounds, std::optional<bool> fullScreen);
    void applyTitleChange(qint32 pid, const platform::AXElement& element);
    static platform::Task<void> mergeNewWindows(std::weak_ptr<WindowTracker> weak, platform::RunningApplicationRef app);
    // An operation whose work was done when it was called.
    static platform::Task<void> finished();
    void setOwnerHiddenInStore(qint32 pid, bool hidden);
    void attachWatcher(qint32 pid, const QString& reason);
    void scheduleWatchRetry(qint32 pid);
    void retryWatcherAttach(qint32 pid, int attempt);
    void startNotificationCenterWatcher();
    void installNotificationCenterWatcher(std::shared_ptr<AccessibilityWatcher> watcher, qint32 pid);
    void handleNotificationCenterEvent(const AccessibilityEvent& event);

    // Window operations.
    bool skipsOperation(qint32 pid) const;
    void updateStoredWindow(quint32 windowID, qint32 pid, StoredFlag flag, bool value);
    void markOwnerHidden(qint32 pid, bool hidden);
    platform::Task<std::optional<bool>> readFullScreen(platform::AXElement element);
    std::optional<QImage> capturePreview(quint32 windowID);

    // Wake recovery.
    void installWakeObserver();
    void removeWakeObserver();
    void handleSystemWake();
    static platform::Task<void> runWakeRecovery(std::weak_ptr<WindowTracker> weak);

    struct SpaceScanState {
        double lastScan = 0;  // seconds of system uptime
        bool trailingScheduled = false;
    };
    struct InFlightTrack {
        quint64 serial = 0;
        platform::TaskHandle<QList<CapturedWindow>> task;
    };

    platform::Platform& platform_;
    const std::shared_ptr<WindowRepository> repository_;
    platform::Subscribers<WindowEvent> eventSubject_;

    mutable std::mutex floatingAgentsMutex_;
    std::shared_ptr<FloatingAgentWatcher> floatingAgents_;

    // The configuration and the discovery built from it; copied by every track.
    mutable std::mutex discoveryMutex_;
    bool headless_ = false;
    WindowCaptureQuality previewCaptureQuality_{};
    int previewResolutionScale_ = 1;
    std::unique_ptr<WindowDiscovery> discovery_;

    const std::unique_ptr<ProcessWatcher> processWatcher_;
    QMetaObject::Connection processEventsConnection_;

    mutable std::mutex stateMutex_;  // the plain fields written on main and read elsewhere
    std::shared_ptr<AccessibilityWatcherManager> watcherManager_;
    std::shared_ptr<AccessibilityWatcher> notificationCenterWatcher_;
    QSet<QString> excludedBundleIDs_;
    std::vector<platform::Subscription> subscriptions_;
    platform::TaskHandle<void> previewPurgeTask_;
    platform::Subscription wakeObserver_;

    const std::unique_ptr<KeyedTaskScheduler> scheduler_;

    std::mutex inFlightMutex_;
    QHash<qint32, InFlightTrack> inFlightTracks_;
    quint64 nextTrackSerial_ = 0;

    std::mutex destroyBurstMutex_;
    QHash<qint32, DestroyBurstState> destroyBurstState_;

    platform::Queue& axQueue_;
    platform::Queue& notificationCenterWatcherQueue_;

    std::atomic<bool> isTracking_{false};
    const std::unique_ptr<WakeRecovery> wake_;

    std::mutex watchRetryMutex_;
    QHash<qint32, int> watchRetryAttempts_;

    std::mutex spaceScanMutex_;
    SpaceScanState spaceScanState_;

    mutable std::mutex lastFocusMutex_;
    QHash<qint32, double> lastFocusNotification_;
};

}  // namespace quellarix
