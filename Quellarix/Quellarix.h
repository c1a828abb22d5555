#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/Timer.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/dock/DockBadgeRefreshChanges.h"
#include "Quellarix/dock/DockHandoffItem.h"
#include "Quellarix/dock/DockMinimizedWindow.h"
#include "Quellarix/facade/AppBadgeLookup.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowEvent.h"
#include "Quellarix/model/WindowOperationError.h"
#include "Quellarix/spaces/ManagedDisplay.h"
#include "Quellarix/spaces/WindowSpaceError.h"
#include "Quellarix/system/AppSwitcherEvent.h"
#include "Quellarix/system/AppSwitcherSelection.h"
#include "Quellarix/system/AgentWindowsEvent.h"
#include "Quellarix/system/PermissionState.h"
#include "Quellarix/system/ProcessEvent.h"
#include "Quellarix/windowserver/WindowCaptureQuality.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Platform;
class Queue;
}  // namespace platform

namespace quellarix {

class AppBadgeState;
class AppSwitcherObserver;
class AppWindowState;
class DockBadgeStore;
class DockHandoffTracker;
class OrphanedWindowTracker;
class WindowRepository;
class WindowTracker;

// The library's public face: the one window tracker of the process, its configuration, and the
// observable state the application's views read (frontmost, tracked, launching and windowed
// applications, per-process window and badge state). Turns the tracker's window events and the
// process watcher's events into that state; window events are applied in one bookkeeping flush
// per turn of the main queue. Main thread; queued work holds the facade weakly.
class Quellarix : public QObject, public std::enable_shared_from_this<Quellarix> {
    Q_OBJECT
    Q_PROPERTY(bool headless READ headless WRITE setHeadless NOTIFY headlessChanged)

public:
    using LogHandler =
        std::function<void(const QString& level, const QString& message, const std::optional<QString>& detail)>;
    using ProcessEventReceiver = std::function<void(const ProcessEvent&)>;
    using WindowEventReceiver = std::function<void(const WindowEvent&)>;
    using AgentWindowsReceiver = std::function<void(const AgentWindowsEvent&)>;

    static constexpr double kWillLaunchTimeout = 30.0;     // seconds from the will-launch notice
    static constexpr double kLaunchedTimeout = 3.0;        // seconds from the finished launch
    static constexpr double kDefaultBadgePollInterval = 5.0;
    static constexpr double kMinimumBadgePollInterval = 1.0;
    static constexpr double kQuitCheckInterval = 0.2;
    static constexpr QLatin1StringView kBadgeQueueLabel{"com.quellarix.badge"};

    // Made on first use, on the main thread, on the platform current then.
    static Quellarix& shared();
    // Drops the shared instance, so the next shared() builds one on the platform then current.
    // For tests, whose simulated platforms come and go.
    static void resetSharedForTesting();
    // Drops the shared instance at the end of the process, while its platform still exists.
    static void releaseShared();

    ~Quellarix() override;

    WindowTracker& tracker() const { return *tracker_; }

    // --- Configuration ---
    bool headless() const { return headless_; }
    // Every set also writes the process-wide headless flag and the tracker's, screenshot
    // service included.
    void setHeadless(bool headless);
    WindowCaptureQuality previewCaptureQuality() const { return previewCaptureQuality_; }
    void setPreviewCaptureQuality(WindowCaptureQuality quality);
    int previewResolutionScale() const { return previewResolutionScale_; }
    void setPreviewResolutionScale(int scale);
    bool tracksOrphanedMinimizedWindows() const { return tracksOrphanedMinimizedWindows_; }
    void setTracksOrphanedMinimizedWindows(bool tracks);
    bool tracksHandoff() const { return tracksHandoff_; }
    void setTracksHandoff(bool tracks);
    bool tracksProcessSwitcher() const { return tracksProcessSwitcher_; }
    void setTracksProcessSwitcher(bool tracks);
    bool badgeTrackingEnabled() const { return badgeTrackingEnabled_; }
    void setBadgeTrackingEnabled(bool enabled);
    double badgePollInterval() const { return badgePollInterval_; }
    void setBadgePollInterval(double seconds);
    // The window store's; not kept here.
    double previewCacheDuration() const;
    void setPreviewCacheDuration(double seconds);
    QSet<qint32> ignoredPIDs() const;
    void setIgnoredPIDs(const QSet<qint32>& pids);
    QSet<QString> excludedBundleIDs() const;
    // Purges newly excluded applications and tracks again those no longer excluded.
    void setExcludedBundleIDs(const QSet<QString>& ids);
    // The library logger's switch and sink are process-wide, so these need no instance.
    static bool loggingEnabled();
    static void setLoggingEnabled(bool enabled);
    // Every library log line as (level text "DEBUG"/"INFO"/"WARN"/"ERROR", message, detail);
    // an empty handler gives the lines back to the system log.
    static void setLogHandler(LogHandler handler);

    // --- Observable state ---
    platform::RunningApplicationRef frontmostApplication() const { return frontmostApplication_; }
    // Regular applications with a store entry, ascending pid.
    QList<platform::RunningApplicationRef> trackedApplications() const { return trackedApplications_; }
    // In order of arrival.
    QList<platform::RunningApplicationRef> launchingApplications() const { return launchingApplications_; }
    QSet<qint32> windowedApplicationPIDs() const { return windowedApplicationPIDs_; }
    bool isTrackingActive() const { return isTrackingActive_; }
    std::optional<AppSwitcherSelection> processSwitcherSelection() const { return processSwitcherSelection_; }
    // The system Dock's minimized windows, in first-seen order.
    QList<DockMinimizedWindow> orphanedMinimizedWindows() const { return orphanedMinimizedWindows_; }
    QList<DockHandoffItem> handoffItems() const { return handoffItems_; }
    bool isLaunching(const platform::RunningApplication& application) const;

    // --- Badge engine state ---
    bool isBadgePolling() const { return badgePollTimer_.isValid(); }
    bool badgeRefreshInFlight() const { return badgeRefreshInFlight_; }
    bool shouldResumeBadgePollingAfterWake() const { return shouldResumeBadgePollingAfterWake_; }

    // --- Streams, owned by the library ---
    // On the thread the tracker sends from.
    platform::Subscription windowEvents(WindowEventReceiver receiver);
    // On the main thread, after the facade's own handling; disconnects with `context`.
    QMetaObject::Connection processEvents(QObject* context, ProcessEventReceiver receiver);
    platform::Subscription agentWindowEvents(AgentWindowsReceiver receiver);
    // On the switcher observer's queue.
    platform::Subscription appSwitcherEvents(std::function<void(const AppSwitcherEvent&)> receiver);

    // Command-Tab was seen / released; nothing while the switcher is not tracked.
    void beginProcessSwitcherProbe();
    void cancelProcessSwitcherProbe();

    PermissionState permissionState() const;
    void purgeExpiredPreviews();
    QSet<quint32> windowIDsWithFreshPreviews() const;
    // Re-sends the stored window as windowChanged, then invalidates its process.
    void windowDidChange(quint32 windowID, qint32 pid);

    // --- Per-application state ---
    // The same object per pid until the process goes.
    std::shared_ptr<AppWindowState> appWindowStateForPID(qint32 pid);
    std::shared_ptr<AppWindowState> appWindowState(const platform::RunningApplication& application);
    // The same object per key for the life of the process; a new one reads its badge once.
    std::shared_ptr<AppBadgeState> appBadgeState(const QString& bundleIdentifier);
    std::shared_ptr<AppBadgeState> appBadgeStateForBundleURL(const QUrl& url);
    // Refreshes the process's badge, then bumps its window state.
    void invalidateWindows(qint32 pid);
    // Its owner's invalidateWindows; every state's window version when the window is gone.
    void invalidateWindow(quint32 windowID);

    // --- Queries: on the main thread, never failing ---
    platform::Task<QList<CapturedWindow>> allWindows();
    platform::Task<QList<CapturedWindow>> windowsForBundleIdentifier(QString bundleIdentifier);
    platform::Task<QList<CapturedWindow>> windowsForPID(qint32 pid);
    platform::Task<QList<CapturedWindow>> windowsForApplication(platform::RunningApplicationRef application);
    // The stored window, else one resolved through discovery.
    platform::Task<std::optional<CapturedWindow>> windowWithID(quint32 windowID);
    platform::Task<void> trackApplication(platform::RunningApplicationRef application);
    platform::Task<void> refreshStalePreviews(platform::RunningApplicationRef application);
    platform::Task<QList<CapturedWindow>> reconcileMinimizedState(platform::RunningApplicationRef application);
    // The fresh cached preview, else a new capture.
    platform::Task<std::optional<QImage>> captureWindowPreview(quint32 windowID);
    // Always a new capture, off the main thread; stored and sent as previewCaptured.
    platform::Task<std::optional<QImage>> capturePreview(quint32 windowID);
    platform::Task<void> performFullScan();

    // --- Window operations: the tracker's, errors passed on unchanged ---
    platform::Task<WindowOperationResult<>> closeWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> minimizeWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> restoreWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<bool>> toggleMinimizeWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> focusWindow(CapturedWindow window);
    platform::Task<WindowOperationResult<>> hideApp(CapturedWindow window);
    platform::Task<WindowOperationResult<>> unhideApp(CapturedWindow window);
    platform::Task<WindowOperationResult<bool>> toggleAppHidden(CapturedWindow window);
    platform::Task<WindowOperationResult<>> enterFullScreen(CapturedWindow window);
    platform::Task<WindowOperationResult<>> exitFullScreen(CapturedWindow window);
    platform::Task<WindowOperationResult<>> toggleFullScreen(CapturedWindow window);

    // --- Desktop spaces: errors passed on, nothing invalidated then ---
    std::expected<void, WindowSpaceError> moveWindowToSpace(const CapturedWindow& window, quint64 spaceID);
    std::expected<void, WindowSpaceError> moveWindowByIDToSpace(quint32 windowID, quint64 spaceID);
    // To the current space of the display under the pointer.
    std::expected<void, WindowSpaceError> bringWindowToCurrentSpace(quint32 windowID);
    std::expected<void, WindowSpaceError> bringWindowToCurrentSpace(const CapturedWindow& window);
    std::expected<QList<ManagedDisplay>, WindowSpaceError> managedDisplays() const;
    std::expected<quint64, WindowSpaceError> currentSpaceID() const;
    QList<quint64> spacesForWindow(const CapturedWindow& window) const;

    // --- Quit ---
    // Asks the window's owner to quit and watches it for `timeoutSeconds`; clears every trace of
    // it once it has exited.
    void quitApplication(const CapturedWindow& window, bool force, double timeoutSeconds);
    void applicationDidQuit(qint32 pid);

    // --- System Dock items ---
    void restoreOrphanedMinimizedWindow(const QString& id);
    void openHandoffItem(const QString& id);
    platform::Task<void> refreshOrphanedMinimizedWindows();
    platform::Task<void> refreshHandoffItems();

    // --- Lifecycle ---
    void startTracking();
    void stopTracking();
    void startBadgePolling();
    void stopBadgePolling();
    // One batch poll; skipped while one is in flight.
    void pollBadges();
    void refreshAppBadge(qint32 pid);
    void refreshBundleIdentifierBadge(const QString& bundleIdentifier);
    void refreshBundleURLBadge(const QUrl& url);

signals:
    void headlessChanged(bool headless);
    void previewCaptureQualityChanged(quellarix::WindowCaptureQuality quality);
    void previewResolutionScaleChanged(int scale);
    void tracksOrphanedMinimizedWindowsChanged(bool tracks);
    void tracksHandoffChanged(bool tracks);
    void tracksProcessSwitcherChanged(bool tracks);
    void badgeTrackingEnabledChanged(bool enabled);
    void badgePollIntervalChanged(double seconds);
    void frontmostApplicationChanged();
    void trackedApplicationsChanged();
    void launchingApplicationsChanged();
    void windowedApplicationPIDsChanged();
    void isTrackingActiveChanged(bool active);
    void processSwitcherSelectionChanged();
    void orphanedMinimizedWindowsChanged();
    void handoffItemsChanged();

private:
    Quellarix();
    void connectSources();
    platform::Queue& mainQueue() const;

    // Process events.
    void handleProcessEvent(const ProcessEvent& event);
    void handleWillLaunch(const platform::RunningApplicationRef& application);
    void handleLaunched(const platform::RunningApplicationRef& application);
    void handleTerminated(qint32 pid);
    void handleActivated();
    void handleDeactivated(const platform::RunningApplicationRef& application);
    bool ignoresLaunchOf(const platform::RunningApplication& application) const;

    // Launch time-outs.
    void scheduleLaunchTimeout(qint32 pid, double seconds);
    void launchTimeoutFired(qint32 pid);
    void cancelLaunchTimeout(qint32 pid);
    void removeLaunching(qint32 pid);
    void removeTracked(qint32 pid);

    // Tracked applications and the bookkeeping flush.
    void refreshTrackedApplications();
    void refreshWindowedApplicationPIDs();
    void setTrackedApplications(QList<platform::RunningApplicationRef> applications);
    void setLaunchingApplications(QList<platform::RunningApplicationRef> applications);
    void handleWindowEvent(const WindowEvent& event);
    void scheduleBookkeepingFlush();
    void flushBookkeeping();
    void bumpAllWindowVersions();
    // Drops the pid's state after a last bump of both versions.
    void retireAppWindowState(qint32 pid);

    // The Dock readers and the badge store.
    void connectDockSources();
    void applyCaptureSettingsToDockReaders();
    void startOrphanedWindowTracker();
    void stopOrphanedWindowTracker();
    void startHandoffTracker();
    void stopHandoffTracker();
    void invalidateBadgeElementCache();
    void forgetBadge(qint32 pid);
    void setProcessSwitcherSelection(const std::optional<AppSwitcherSelection>& selection);
    void setIsTrackingActive(bool active);

    // Badge engine.
    void stopBadgePollingClearingResume(bool clearResume);
    void scheduleBadgeClearing(quint64 generation);
    // The pid list of a poll: tracked applications, then (optionally) other pids with a state.
    QList<qint32> badgePIDs(bool withStatePIDs) const;
    QList<QString> badgeBundleIdentifiers() const;
    QList<QUrl> badgeBundleURLs() const;
    // Main thread, after a batch refresh: the states whose labels changed.
    void applyBadgeChanges(const DockBadgeRefreshChanges& changes);
    void bumpBadgeStates(const QSet<QString>& bundleIdentifiers, const QSet<QString>& bundlePaths);
    void bumpBadgeState(const AppBadgeLookup& lookup);
    void clearBadgesAfterDisable();
    void handleSystemWoke();
    void handleWakeRecoveryCompleted();

    template <typename Result>
    using TrackerOperation = platform::Task<Result> (WindowTracker::*)(CapturedWindow);
    // On the main queue, then the tracker's operation.
    template <typename Result>
    static platform::Task<Result> viaTracker(std::shared_ptr<WindowTracker> tracker, TrackerOperation<Result> operation,
                                             CapturedWindow window, platform::Queue* main);
    static platform::Task<void> watchQuit(std::weak_ptr<Quellarix> weak, platform::RunningApplicationRef application,
                                          double timeoutSeconds);
    static platform::Task<std::optional<QImage>> captureOffMain(std::shared_ptr<WindowTracker> tracker,
                                                                quint32 windowID);

    platform::Platform& platform_;
    const std::shared_ptr<WindowTracker> tracker_;
    const std::shared_ptr<WindowRepository> repository_;
    const std::shared_ptr<DockBadgeStore> badgeStore_;
    platform::Queue& badgeQueue_;
    const std::shared_ptr<OrphanedWindowTracker> orphanedWindowTracker_;
    const std::shared_ptr<DockHandoffTracker> dockHandoffTracker_;
    const std::shared_ptr<AppSwitcherObserver> appSwitcherObserver_;

    bool headless_ = false;
    WindowCaptureQuality previewCaptureQuality_ = WindowCaptureQuality::nominal;
    int previewResolutionScale_ = 1;
    platform::RunningApplicationRef frontmostApplication_;
    QList<platform::RunningApplicationRef> trackedApplications_;
    QList<platform::RunningApplicationRef> launchingApplications_;
    QSet<qint32> windowedApplicationPIDs_;
    bool tracksOrphanedMinimizedWindows_ = true;
    bool tracksHandoff_ = true;
    bool tracksProcessSwitcher_ = true;
    bool badgeTrackingEnabled_ = true;
    double badgePollInterval_ = kDefaultBadgePollInterval;
    bool isTrackingActive_ = false;
    std::optional<AppSwitcherSelection> processSwitcherSelection_;
    QList<DockMinimizedWindow> orphanedMinimizedWindows_;
    QList<DockHandoffItem> handoffItems_;

    std::vector<platform::Subscription> subscriptions_;
    QMetaObject::Connection processEventsConnection_;
    QHash<qint32, std::shared_ptr<AppWindowState>> appStates_;
    QHash<AppBadgeLookup, std::shared_ptr<AppBadgeState>> badgeStates_;

    platform::Timer badgePollTimer_;
    bool badgeRefreshInFlight_ = false;
    quint64 badgeTrackingGeneration_ = 0;
    bool shouldResumeBadgePollingAfterWake_ = false;

    QHash<qint32, platform::WorkItem> launchTimeoutWork_;
    std::vector<qint32> lastTrackedRepositoryPIDs_;
    bool pendingTrackedRefresh_ = false;
    QSet<qint32> pendingPIDInvalidations_;
    QSet<quint32> pendingWindowInvalidations_;
    bool bookkeepingFlushScheduled_ = false;
};

}  // namespace quellarix
