#pragma once

#include "Platform/core/Subscription.h"
#include "Platform/exec/Task.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/badges/BadgeEngine.h"
#include "Quellarix/dock/DockAccessibility.h"
#include "Quellarix/dock/DockHandoffItem.h"
#include "Quellarix/dock/DockMinimizedWindow.h"
#include "Quellarix/dock/SystemDockItems.h"
#include "Quellarix/launch/LaunchingApplications.h"
#include "Quellarix/launch/TrackedApplications.h"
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
class AppWindowStates;
class WindowBookkeeping;
class DockBadgeStore;
class WindowRepository;
class WindowTracker;

// The library's public face: the one window tracker of the process, its configuration, and the
// observable state the application's views read (frontmost, tracked, launching and windowed
// applications, per-process window and badge state). Routes the process watcher's events to
// its parts (launching and tracked applications, the badge engine, the window states) and the
// tracker's window events to the bookkeeping flush; the system Dock's items and the window
// operations are forwarded. Main thread; queued work holds the facade weakly.
class Quellarix : public QObject, public std::enable_shared_from_this<Quellarix> {
    Q_OBJECT
    Q_PROPERTY(bool headless READ headless WRITE setHeadless NOTIFY headlessChanged)

public:
    using LogHandler =
        std::function<void(const QString& level, const QString& message, const std::optional<QString>& detail)>;
    using ProcessEventReceiver = std::function<void(const ProcessEvent&)>;
    using WindowEventReceiver = std::function<void(const WindowEvent&)>;
    using AgentWindowsReceiver = std::function<void(const AgentWindowsEvent&)>;

    static constexpr double kWillLaunchTimeout = LaunchingApplications::kWillLaunchTimeout;
    static constexpr double kLaunchedTimeout = LaunchingApplications::kLaunchedTimeout;
    static constexpr double kDefaultBadgePollInterval = BadgeEngine::kDefaultPollInterval;
    static constexpr double kMinimumBadgePollInterval = BadgeEngine::kMinimumPollInterval;
    static constexpr double kQuitCheckInterval = 0.2;
    static constexpr QLatin1StringView kBadgeQueueLabel = dock::kBadgeQueueLabel;

    // On the main thread; whoever makes one hands it to whatever reads windows. It goes while
    // its platform still exists.
    static std::shared_ptr<Quellarix> create(platform::Platform& platform);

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
    bool tracksOrphanedMinimizedWindows() const { return dockItems_->tracksOrphanedMinimizedWindows(); }
    void setTracksOrphanedMinimizedWindows(bool tracks);
    bool tracksHandoff() const { return dockItems_->tracksHandoff(); }
    void setTracksHandoff(bool tracks);
    bool tracksProcessSwitcher() const { return tracksProcessSwitcher_; }
    void setTracksProcessSwitcher(bool tracks);
    bool badgeTrackingEnabled() const { return badges_->trackingEnabled(); }
    void setBadgeTrackingEnabled(bool enabled);
    double badgePollInterval() const { return badges_->pollInterval(); }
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
    QList<platform::RunningApplicationRef> trackedApplications() const { return tracked_->applications(); }
    // In order of arrival.
    QList<platform::RunningApplicationRef> launchingApplications() const { return launching_->applications(); }
    QSet<qint32> windowedApplicationPIDs() const { return tracked_->windowedPIDs(); }
    bool isTrackingActive() const { return isTrackingActive_; }
    std::optional<AppSwitcherSelection> processSwitcherSelection() const { return processSwitcherSelection_; }
    // The system Dock's minimized windows, in first-seen order.
    QList<DockMinimizedWindow> orphanedMinimizedWindows() const { return dockItems_->orphanedMinimizedWindows(); }
    QList<DockHandoffItem> handoffItems() const { return dockItems_->handoffItems(); }
    bool isLaunching(const platform::RunningApplication& application) const {
        return launching_->contains(application);
    }

    // --- Badge engine state ---
    bool isBadgePolling() const { return badges_->isPolling(); }
    bool badgeRefreshInFlight() const { return badges_->refreshInFlight(); }
    bool shouldResumeBadgePollingAfterWake() const { return badges_->shouldResumePollingAfterWake(); }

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
    [[nodiscard]] std::expected<void, WindowSpaceError> moveWindowToSpace(const CapturedWindow& window, quint64 spaceID);
    [[nodiscard]] std::expected<void, WindowSpaceError> moveWindowByIDToSpace(quint32 windowID, quint64 spaceID);
    // To the current space of the display under the pointer.
    [[nodiscard]] std::expected<void, WindowSpaceError> bringWindowToCurrentSpace(quint32 windowID);
    [[nodiscard]] std::expected<void, WindowSpaceError> bringWindowToCurrentSpace(const CapturedWindow& window);
    [[nodiscard]] std::expected<QList<ManagedDisplay>, WindowSpaceError> managedDisplays() const;
    [[nodiscard]] std::expected<quint64, WindowSpaceError> currentSpaceID() const;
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
    explicit Quellarix(platform::Platform& platform);
    void connectSources();
    platform::Queue& mainQueue() const;

    // Process events.
    void handleProcessEvent(const ProcessEvent& event);
    void handleWillLaunch(const platform::RunningApplicationRef& application);
    void handleLaunched(const platform::RunningApplicationRef& application);
    void handleTerminated(qint32 pid);
    void handleActivated();
    void handleDeactivated(const platform::RunningApplicationRef& application);

    // The Command-Tab switcher's selection.
    void connectProcessSwitcher();
    void setProcessSwitcherSelection(const std::optional<AppSwitcherSelection>& selection);
    void setIsTrackingActive(bool active);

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
    const std::unique_ptr<SystemDockItems> dockItems_;
    const std::shared_ptr<AppSwitcherObserver> appSwitcherObserver_;

    bool headless_ = false;
    WindowCaptureQuality previewCaptureQuality_ = WindowCaptureQuality::nominal;
    int previewResolutionScale_ = 1;
    platform::RunningApplicationRef frontmostApplication_;
    bool tracksProcessSwitcher_ = true;
    bool isTrackingActive_ = false;
    std::optional<AppSwitcherSelection> processSwitcherSelection_;

    std::vector<platform::Subscription> subscriptions_;
    QMetaObject::Connection processEventsConnection_;
    // After the state they read, so they go first.
    const std::unique_ptr<LaunchingApplications> launching_;
    const std::unique_ptr<TrackedApplications> tracked_;
    const std::unique_ptr<AppWindowStates> windowStates_;
    const std::unique_ptr<BadgeEngine> badges_;
    const std::unique_ptr<WindowBookkeeping> bookkeeping_;
};

}  // namespace quellarix
