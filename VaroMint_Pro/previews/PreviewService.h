#pragma once

#include "Platform/exec/Task.h"
#include "Platform/workspace/RunningApplication.h"
#include "Quellarix/model/CapturedWindow.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/ui/PointerState.h"
#include "VaroMint_Pro/previews/BrowserProfileBadges.h"
#include "VaroMint_Pro/previews/DockOverlapAvoidance.h"
#include "VaroMint_Pro/previews/LastWindowQuitScheduler.h"
#include "VaroMint_Pro/previews/PreviewActionRunner.h"
#include "VaroMint_Pro/previews/WindowActions.h"
#include "VaroMint_Pro/previews/WindowEventHandler.h"
#include "VaroMint_Pro/previews/WindowEventState.h"
#include "VaroMint_Pro/previews/WindowEventStateStore.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/settings/PreviewContext.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace quellarix {
class Quellarix;
}

namespace varomint {

class PanelCoordinator;
class PreviewCaptureScheduler;
class ScreenFunctions;
class ScreenFunctionsState;
class WindowFullSizePreviewCoordinator;

// The application's window preview service, one per process (the application container makes
// it and keeps it). It starts the tracking library and turns tracked windows into ordered,
// filtered preview lists per application and context; it makes and keeps the parts that act on
// windows and follow the library's events (window actions, preview actions, the event handler
// with the last-window-quit and dock-overlap rules). Main thread; every task it starts holds it
// weakly. Once started it tracks until the process ends.
class PreviewService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable CONSTANT)
    Q_PROPERTY(bool isTrackingActive READ isTrackingActive NOTIFY isTrackingActiveChanged)

public:
    using IconCache = QHash<QString, std::optional<DockItemIconPresentation>>;

    // Subscribes to the library's events at once when "avoidDockOverlap" is on. `facade` and
    // `screenMemory` (the screen functions' memory) outlive the service; `panels` is the panel
    // the previews show in and `fullSizePreview` the full-size preview their cards open: without
    // them a card drag marks no panel and no full-size preview shows.
    PreviewService(quellarix::Quellarix& facade, ScreenFunctionsState& screenMemory, PanelCoordinator* panels = nullptr,
                   WindowFullSizePreviewCoordinator* fullSizePreview = nullptr, QObject* parent = nullptr);
    ~PreviewService() override;

    // --- State ---
    bool isAvailable() const { return true; }
    bool isTrackingActive() const { return isTrackingActive_; }
    const WindowEventState& windowEventState() const { return eventState_.state(); }
    // The screen functions' memory the service was given, which the surfaces built on it share.
    ScreenFunctionsState& screenMemory() const { return screenMemory_; }

    // The pointer the filters, the overlap rule and pointer centring read; the system's unless
    // set.
    void setPointerState(PointerState pointer) { pointer_ = std::move(pointer); }
    const PointerState& pointerState() const { return pointer_; }

    BrowserProfileBadges& browserProfileBadges() { return badges_; }

    PanelCoordinator* panels() const { return panels_; }
    WindowFullSizePreviewCoordinator* fullSizePreview() const { return fullSizePreview_; }

    // The one queue of window captures for previews, made with the service and kept as long.
    PreviewCaptureScheduler& captureScheduler() const { return *captureScheduler_; }

    // The window library the service reads and configures.
    quellarix::Quellarix& facade() const { return facade_; }

    // --- The parts ---
    WindowActions& windowActions() { return windowActions_; }
    PreviewActionRunner& previewActions() { return previewActions_; }
    WindowEventHandler& windowEvents() { return windowEvents_; }
    LastWindowQuitScheduler& lastWindowQuit() { return lastWindowQuit_; }
    DockOverlapAvoidance& dockOverlap() { return dockOverlap_; }

    // --- Tracking ---
    // Configures and starts the library, subscribes to its events and starts badge polling when
    // badges are on. Once only.
    void startTracking();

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

signals:
    void isTrackingActiveChanged(bool active);
    void windowEventStateChanged();

private:
    ScreenFunctions screenFunctions() const;
    platform::RunningApplicationRef ownerApplication(const quellarix::CapturedWindow& window) const;
    void setTrackingActive(bool active);

    static platform::Task<void> refreshTask(quellarix::Quellarix& facade, platform::RunningApplicationRef application);

    platform::Platform& platform_;
    ScreenFunctionsState& screenMemory_;
    quellarix::Quellarix& facade_;
    PanelCoordinator* const panels_;
    WindowFullSizePreviewCoordinator* const fullSizePreview_;
    bool isTrackingActive_ = false;
    PointerState pointer_;
    BrowserProfileBadges badges_;
    std::shared_ptr<PreviewCaptureScheduler> captureScheduler_;
    // Destroyed in reverse: the event handler first, the shared state last.
    WindowEventStateStore eventState_;
    DockOverlapAvoidance dockOverlap_;
    LastWindowQuitScheduler lastWindowQuit_;
    WindowEventHandler windowEvents_;
    WindowActions windowActions_;
    PreviewActionRunner previewActions_;
};

}  // namespace varomint
