#pragma once

#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/screens/Screen.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/panels/PanelAnchorPosition.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/glance/PreviewPanelViewFactory.h"
#include "VaroMint_Pro/previews/stats/ProcessStats.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class DockExpansionController;
class DockFrameRegistry;
class DockIconHoverSuppression;
class DockNavController;
class MagnificationCoordinator;
class MenuBarCommands;
class PanelCoordinator;
class SwitcherCaptureRequests;
class PreviewService;

// An application tile's road to its window previews: the tile's own hover side effects, and a
// preview request that fetches the application's previews, queues captures for the leading ones
// and shows them in the shared panel anchored at the tile; keyboard navigation asks for the same
// panel through its popover request and drives the selection in it. Deferred work holds the
// road's state weakly and is cancelled with the road, so nothing outlives the tile it was
// started for. [main]
class AppTilePreviewRoad {
public:
    static constexpr double kSideEffectsDelay = 0.035;
    static constexpr double kFastSideEffectsDelay = 0.16;
    // Cursor speed (points per second) above which the side effects wait longer.
    static constexpr double kFastCursorSpeed = 1000;
    static inline const QString kHoverScope = QStringLiteral("appIconInteraction");

    // What the tile shows, from its application state.
    struct Tile {
        QString iconId;
        QString bundleIdentifier;
        QString name;
        QImage icon;
        platform::RunningApplicationRef runningApp;
        // The window a bound tile stands for; an id beyond 32 bits stands for no window.
        std::optional<qint64> windowID;
        QString appKey;  // the profile's highlight entry for the application
        // The tile's place in keyboard navigation; none answers no popover request.
        std::optional<int> keyboardIndex;
        // Window previews are on and the application runs under a bundle identifier.
        bool previewable = false;
    };
    // Where the tile lives; unset pointers are simply not used.
    struct Environment {
        QPointer<PreviewService> service;
        QPointer<PanelCoordinator> panel;
        DockFrameRegistry* frameRegistry = nullptr;
        std::optional<platform::Screen> panelScreen;
        PanelAnchorPosition dockPosition = PanelAnchorPosition::bottom;
        MagnificationCoordinator* magnificationCoordinator = nullptr;
        DockIconHoverSuppression* hoverSuppression = nullptr;
        MenuBarCommands* menuBar = nullptr;
        // The service's capture queue unless set.
        SwitcherCaptureRequests* captures = nullptr;
        PreviewPanelViewFactory viewFactory;
        // The tile's scroll gestures, registered while the side effects are active.
        std::function<void()> registerScrollGestures;
        std::function<void()> unregisterScrollGestures;
        // Forgets the window cycler's remembered cycle.
        std::function<void()> resetWindowCycler;
        // The shown panel holds the dock open and its magnification live as the settings say.
        QPointer<DockExpansionController> expansionController;
        bool keepMagnificationWithPanels = false;
        // Keyboard navigation, and the stable identifier of the display the tile is on.
        QPointer<DockNavController> navController;
        std::optional<QString> panelScreenIdentifier;
        // The colours the panel's header draws the application's name in; none draws it plain.
        std::function<QList<QColor>(const QString& appKey)> highlightColors;
        // Whether the application of a process id has windows; unset counts it as having some.
        std::function<bool(qint32 pid)> hasWindows;
    };

    AppTilePreviewRoad(platform::Platform& platform, Environment environment, Tile tile);
    ~AppTilePreviewRoad();
    AppTilePreviewRoad(const AppTilePreviewRoad&) = delete;
    AppTilePreviewRoad& operator=(const AppTilePreviewRoad&) = delete;

    void setTile(Tile tile);
    const Tile& tile() const;

    // The tile's own pointer watch.
    void handleHover(bool inside);
    // Fetch, capture, show; nothing while this tile's previews are shown.
    void requestPreviews();
    // The tile went away: its hover ends and its deferred work is dropped.
    void handleDisappear();
    void handlePanelDismissed();
    void handleWindowSelected(qint64 windowOrEntryId);
    // The hover holds the panel, and so does keyboard navigation while it asks for this tile's.
    bool isPanelAnchorActive() const;

    bool isHovered() const;
    bool sideEffectsActive() const;
    bool noWindowsTooltip() const;
    // Told when a fetch found no windows, and when that ends with the hover.
    void setOnNoWindowsTooltipChanged(std::function<void(bool)> changed);
    const std::optional<QList<WindowPreview>>& windowPreviews() const;
    const std::optional<ProcessStats>& windowPreviewProcessStats() const;

    struct State;

private:
    static platform::Task<void> fetchAndShowPreviews(std::weak_ptr<State> weak);
    static platform::Task<void> fetchForPopover(std::weak_ptr<State> weak);
    void followNavigation();
    void handlePopoverRequest();
    void handlePopoverSelection();
    void cancelDeferredWork();

    std::shared_ptr<State> state_;
    std::optional<int> lastPopoverRequest_;
    std::unique_ptr<QObject> navigation_;  // the context of the navigation's connections
};

}  // namespace varomint
