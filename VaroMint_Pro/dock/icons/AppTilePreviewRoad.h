#pragma once

#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/WorkItem.h"
#include "Platform/screens/Screen.h"
#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/panels/PanelAnchorPosition.h"
#include "VaroMint_Pro/previews/WindowPreview.h"
#include "VaroMint_Pro/previews/glance/PreviewPanelViewFactory.h"
#include "VaroMint_Pro/previews/stats/ProcessStats.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class DockFrameRegistry;
class DockIconHoverSuppression;
class MagnificationCoordinator;
class MenuBarSnapshotPrefetch;
class PanelCoordinator;
class SwitcherCaptureRequests;
class VaroMintService;

// An application tile's road to its window previews: the tile's own hover side effects, and a
// preview request that fetches the application's previews, queues captures for the leading ones
// and shows them in the shared panel anchored at the tile. Deferred work holds the road's state
// weakly and is cancelled with the road, so nothing outlives the tile it was started for. [main]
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
    };
    // Where the tile lives; unset pointers are simply not used.
    struct Environment {
        QPointer<VaroMintService> service;
        QPointer<PanelCoordinator> panel;
        DockFrameRegistry* frameRegistry = nullptr;
        std::optional<platform::Screen> panelScreen;
        PanelAnchorPosition dockPosition = PanelAnchorPosition::bottom;
        MagnificationCoordinator* magnificationCoordinator = nullptr;
        DockIconHoverSuppression* hoverSuppression = nullptr;
        MenuBarSnapshotPrefetch* menuBar = nullptr;
        // The service's capture queue unless set.
        SwitcherCaptureRequests* captures = nullptr;
        PreviewPanelViewFactory viewFactory;
        // The tile's scroll gestures, registered while the side effects are active.
        std::function<void()> registerScrollGestures;
        std::function<void()> unregisterScrollGestures;
        // Forgets the window cycler's remembered cycle.
        std::function<void()> resetWindowCycler;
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
    void cancelDeferredWork();

    std::shared_ptr<State> state_;
};

}  // namespace varomint
