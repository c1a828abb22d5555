#pragma once

#include "Platform/exec/Task.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/core/Subscription.h"
#include "Platform/screens/Screen.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/model/CapturedWindow.h"
#include "Quellarix/model/WindowEvent.h"
#include "Quellarix/model/WindowOperationError.h"
#include "Quellarix/system/ProcessEvent.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/previews/BrowserProfileBadges.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/previews/WindowEventState.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/settings/PreviewContext.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {
class AppWindowState;
}

namespace varomint {

class PreviewCaptureScheduler;
class ScreenFunctions;

// The application's window preview service, one per process (the application container makes
// it and keeps it). It configures and starts the tracking library, turns tracked windows into
// ordered, filtered preview lists per application and context, focuses windows and
// applications, runs preview actions, and applies the last-window-quit and dock-overlap rules on
// the library's window and process events. Main thread; every task it starts holds it weakly.
// Once started it tracks until the process ends.
class VaroMintService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)
    Q_PROPERTY(bool isTrackingActive READ isTrackingActive NOTIFY isTrackingActiveChanged)

public:
    using IconCache = QHash<QString, std::optional<DockItemIconPresentation>>;
    using Duration = std::chrono::nanoseconds;

    // Whether the last-window-quit rule may quit an application, with the word the log writes.
    struct Eligibility {
        bool eligible = false;
        QString reason;
        bool operator==(const Eligibility&) const = default;
    };

    // The rules' constants.
    static constexpr double resizeCooldown = 1.0;  // seconds
    static constexpr Duration overlapSettleDelay{500'000'000};
    static constexpr Duration overlapResizePreMoveDelay{120'000'000};
    static constexpr Duration overlapResizeVerifyDelay{220'000'000};
    static constexpr Duration overlapDeferredRetryDelay{1'200'000'000};
    static constexpr int overlapMaxDeferredRetries = 2;
    static constexpr double overlapFightReassertWindow = 15.0;
    static constexpr double overlapFightStrikeWindow = 30.0;
    static constexpr int overlapFightStrikeLimit = 3;
    static constexpr double overlapFightBackoff = 60.0;
    static constexpr double lastWindowQuitWakeGrace = 10.0;
    static constexpr Duration lastWindowQuitInitialDelay{750'000'000};
    static constexpr Duration lastWindowQuitConfirmationDelay{1'000'000'000};

    // Subscribes to the library's events at once when "avoidDockOverlap" is on.
    explicit VaroMintService(QObject* parent = nullptr);
    ~VaroMintService() override;

    // --- State ---
    bool isAvailable() const { return true; }
    bool isTrackingActive() const { return isTrackingActive_; }
    const WindowEventState& windowEventState() const { return windowEventState_; }
    bool hasWindowEventSubscription() const { return bool(windowEventSubscription_); }
    bool hasProcessEventSubscription() const { return bool(processEventSubscription_); }

    // The frame of the program's dock on each display (screen coordinates), keyed by the
    // display's stable identifier; the zero rectangle where a display shows no dock.
    const QHash<QString, QRectF>& dockScreenFrames() const { return dockScreenFrames_; }
    void setDockScreenFrame(const QString& displayKey, const QRectF& frame) { dockScreenFrames_[displayKey] = frame; }
    void setDockScreenFrames(QHash<QString, QRectF> frames) { dockScreenFrames_ = std::move(frames); }

    // Called with the id of every window that disappears, before the rules see it.
    using WindowDisappearedCallback = std::function<void(quint32 windowID)>;
    const WindowDisappearedCallback& onWindowDisappeared() const { return onWindowDisappeared_; }
    void setOnWindowDisappeared(WindowDisappearedCallback callback);

    // The pointer the filters, the overlap rule and pointer centring read; the system's unless
    // set.
    void setPointerState(PointerState pointer) { pointer_ = std::move(pointer); }
    const PointerState& pointerState() const { return pointer_; }

    BrowserProfileBadges& browserProfileBadges() { return badges_; }

    // The one queue of window captures for previews, made with the service and kept as long.
    PreviewCaptureScheduler& captureScheduler() const { return *captureScheduler_; }

    // --- Tracking ---
    // Configures the library from the settings (own pid ignored, cache duration, capture
    // settings, minimized-window reading, badge interval, excluded applications), starts it,
    // subscribes to its events and starts badge polling when badges are on. Once only.
    void startTracking();
    // Subscribes where not subscribed yet, then records the owner of every tracked window again.
    void subscribeToEvents();
    // Hands one window event to the rules in its own main-queue turn.
    void enqueueWindowEvent(const quellarix::WindowEvent& event);
    // Writes the capture quality and the integer resolution divisor into the library.
    void applyCaptureSettings();

    // --- Preview lists (empty while not tracking) ---
    platform::Task<QList<WindowPreview>> fetchPreviews(QString bundleIdentifier,
                                                       platform::RunningApplicationRef application,
                                                       bool refreshFirst, PreviewContext context);
    QList<WindowPreview> buildPreviews(const platform::RunningApplicationRef& application);
    bool hasPreviewableWindows(const platform::RunningApplicationRef& application);
    // Every application's windows for the window switcher; placeholders of windowless
    // applications last when they are on.
    platform::Task<QList<WindowPreview>> fetchSwitcherPreviews(bool frontmostAppOnly);
    // The switcher list from the fetched windows (excluded applications already dropped).
    QList<WindowPreview> switcherPreviewsFromWindows(const QList<quellarix::CapturedWindow>& fetched,
                                                     const std::optional<QString>& applicationKey);
    // The frontmost application's key when the list is limited to it.
    std::optional<QString> switcherApplicationKey(bool frontmostAppOnly) const;

    QList<WindowPreview> previewsFromWindows(QList<quellarix::CapturedWindow> windows,
                                             const platform::RunningApplicationRef& application);
    WindowPreview makeWindowPreview(const quellarix::CapturedWindow& window, bool isFocused,
                                    std::optional<DockItemIconPresentation> iconPresentation);
    WindowPreview windowlessPlaceholderPreview(const platform::RunningApplicationRef& application) const;
    QList<WindowPreview> windowlessAppPreviews(const QSet<QString>& bundleIDsWithWindows,
                                               const std::optional<QString>& applicationKey) const;

    // --- Filters and orders ---
    bool isPreviewExcluded(const std::optional<QString>& bundleIdentifier) const;
    QList<quellarix::CapturedWindow> filterWindows(const QList<quellarix::CapturedWindow>& windows,
                                                   bool currentSpaceOnly, bool currentMonitorOnly,
                                                   bool includeHidden,
                                                   const std::optional<QString>& applicationKey) const;
    QList<quellarix::CapturedWindow> dockPreviewWindows(const QList<quellarix::CapturedWindow>& windows,
                                                        const platform::RunningApplicationRef& application) const;
    QList<quellarix::CapturedWindow> glanceWindows(const QList<quellarix::CapturedWindow>& windows) const;
    QList<quellarix::CapturedWindow> switcherWindows(const QList<quellarix::CapturedWindow>& windows,
                                                     const std::optional<QString>& applicationKey) const;
    // Bundle identifier ("" without one) to its windows, in input order.
    static QHash<QString, QList<quellarix::CapturedWindow>> groupWindowsByBundle(
        const QList<quellarix::CapturedWindow>& windows);
    // The first window's id when `application` is the frontmost application (same key).
    std::optional<quint32> focusedWindowID(const platform::RunningApplicationRef& application,
                                           const QList<quellarix::CapturedWindow>& windows) const;
    std::optional<DockItemIconPresentation> cachedIconPresentation(const quellarix::CapturedWindow& window,
                                                                   IconCache& cache) const;
    static QList<quellarix::CapturedWindow> orderWindowsByPinnedApps(QList<quellarix::CapturedWindow> windows,
                                                                     const QStringList& pinned);
    static QList<WindowPreview> orderPreviewsByPinnedApps(QList<WindowPreview> previews, const QStringList& pinned);
    // The window's owner bundle identifier, else its owner application's, else "".
    static QString bundleKey(const quellarix::CapturedWindow& window);

    // --- Focusing; failures end quietly ---
    platform::Task<void> focusWindow(qint64 windowID);
    // What a switcher or glance entry stands for: its window; for a windowless application's
    // entry (minus its process id) the application's windows, else the application itself.
    platform::Task<void> focusEntry(qint64 entryID);
    platform::Task<void> focusApplicationWindow(std::shared_ptr<quellarix::AppWindowState> state,
                                                platform::RunningApplicationRef application,
                                                bool skipMinimizedRestore);
    platform::Task<void> closeWindow(qint64 windowID);

    // --- Preview actions ---
    // Starts one task that runs `action` on the window; a failed window operation writes
    // "PreviewAction failed". `onQuitRequested` runs after a quit or force quit was asked for;
    // `onFailed` runs with the reason when the window was not found or its operation failed.
    using ActionFailedCallback = std::function<void(const QString& reason)>;
    void performPreviewAction(PreviewAction action, quint32 windowID, std::function<void()> onQuitRequested = {},
                              ActionFailedCallback onFailed = {});
    // The reason given when the window of an action is gone.
    static QString windowNotFoundReason();
    // Brings the stashed window back, focuses it and centres the pointer; the focus error is
    // passed on.
    platform::Task<quellarix::WindowOperationResult<>> focusAndCenter(quellarix::CapturedWindow window);
    // With "centerMouseInFocusedWindow" on, warps the pointer to the window's centre unless the
    // window is on the display under the pointer.
    void centerMouseInFocusedWindow(const quellarix::CapturedWindow& window) const;
    static void logPreviewActionFailure(PreviewAction action, quint32 windowID, const QString& error);
    // After a preview was dropped: to `point` (screen coordinates) on `spaceID`, then focused.
    platform::Task<void> moveWindowAfterDrag(quint32 windowID, QPointF point, quint64 spaceID);
    // Position, 0.12 s pause, position again, then size; failures swallowed (a failed second
    // move skips the resize).
    static platform::Task<void> applyOverlapFrame(quellarix::CapturedWindow window, QPointF origin, QSizeF size);
    static bool framesMatch(const QRectF& a, const QRectF& b, double tolerance);

    // --- Window events and the last-window-quit rule ---
    void handleWindowEvent(const quellarix::WindowEvent& event);
    void handleProcessEvent(const quellarix::ProcessEvent& event);
    platform::Task<void> seedWindowOwnership();
    void recordWindowOwner(const quellarix::CapturedWindow& window);
    bool forgetWindow(quint32 windowID, qint32 pid);
    void forgetApplicationWindows(qint32 pid);
    Eligibility lastWindowQuitEligibility(const platform::RunningApplication& application) const;
    void scheduleLastWindowQuit(qint32 pid);
    void cancelPendingLastWindowQuit(qint32 pid, const QString& reason);
    void cancelAllPendingLastWindowQuits(const QString& reason);
    std::optional<QString> lastWindowQuitSuppressionReason();
    quint64 nextLastWindowQuitGeneration(qint32 pid);
    void finishLastWindowQuit(qint32 pid, quint64 generation);
    void beginWakeSuppression();
    void endWakeRecovery();

    // --- Dock-overlap avoidance ---
    // With "avoidDockOverlap" on, checks every tracked window that is neither minimized nor hidden.
    void updateDockOverlapAvoidance();
    platform::Task<void> runDockOverlapPass();
    void scheduleOverlapCheck(quint32 windowID, std::optional<Duration> delay = std::nullopt,
                              std::optional<int> retriesRemaining = std::nullopt);
    // True when a deferred retry is wanted.
    platform::Task<bool> correctDockOverlap(quellarix::CapturedWindow window);
    std::optional<platform::Screen> overlapTargetScreen(std::optional<quint32> owningDisplayID,
                                                        const QRectF& windowFrame) const;
    void clearOverlapState(quint32 windowID);
    // Stops pending checks and forgets the rule's memory (the last observed bounds stay).
    void resetOverlapAvoidance();
    bool passesResizeCooldown(quint32 windowID, QSizeF size) const;
    void recordRecentResize(quint32 windowID, QSizeF size);
    void recordOverlapFightStrike(quint32 windowID, const QString& reason);
    bool isInOverlapFightBackoff(quint32 windowID);
    // True when the correction did not hold and a retry is wanted.
    platform::Task<bool> verifyOverlapCorrection(quellarix::CapturedWindow window, platform::Screen expectedScreen,
                                                 QPointF targetOrigin, QSizeF targetSize);
    QString overlapScreenDescription(const platform::Screen& screen, std::optional<quint32> owningDisplayID,
                                     const QRectF& frame) const;

signals:
    void isTrackingActiveChanged(bool active);
    void windowEventStateChanged();
    void onWindowDisappearedChanged();

private:
    template <typename F>
    void mutateEventState(F&& change) {
        change(windowEventState_);
        emit windowEventStateChanged();
    }
    platform::Platform& platform() const { return platform_; }
    ScreenFunctions screenFunctions() const;
    std::optional<quint32> pointerDisplayID() const;
    platform::RunningApplicationRef runningApplication(qint32 pid) const;
    platform::RunningApplicationRef ownerApplication(const quellarix::CapturedWindow& window) const;
    void setTrackingActive(bool active);
    void writeEligibilityLine(const QString& context, qint32 pid, std::optional<quint64> generation,
                              const platform::RunningApplication& application, const Eligibility& eligibility) const;
    platform::TaskHandle<void> spawnOnMain(platform::Task<void> task);

    // Task bodies; each holds the service weakly.
    static platform::Task<void> runLastWindowQuit(QPointer<VaroMintService> self, qint32 pid, quint64 generation);
    static platform::Task<void> runOverlapCheck(QPointer<VaroMintService> self, quint32 windowID,
                                                quint64 generation, Duration delay, int retriesRemaining);
    static platform::Task<void> seedOwnershipTask(QPointer<VaroMintService> self);
    static platform::Task<void> overlapPassTask(QPointer<VaroMintService> self);
    static platform::Task<void> refreshTask(platform::RunningApplicationRef application);
    static platform::Task<void> previewActionTask(QPointer<VaroMintService> self, PreviewAction action,
                                                  quint32 windowID, std::function<void()> onQuitRequested,
                                                  ActionFailedCallback onFailed);

    platform::Platform& platform_;
    bool isTrackingActive_ = false;
    QHash<QString, QRectF> dockScreenFrames_;
    WindowDisappearedCallback onWindowDisappeared_;
    platform::Subscription windowEventSubscription_;
    QMetaObject::Connection processEventSubscription_;
    WindowEventState windowEventState_;
    PointerState pointer_;
    BrowserProfileBadges badges_;
    std::shared_ptr<PreviewCaptureScheduler> captureScheduler_;
};

}  // namespace varomint
