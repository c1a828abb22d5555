#pragma once

#include "VaroMint_Pro/dock/icons/AppStateIconFields.h"
#include "VaroMint_Pro/dock/icons/AppStateIconUnits.h"
#include "VaroMint_Pro/dock/interaction/AppTileActionsPanel.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include "Platform/screens/Screen.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}
namespace quellarix {
class Quellarix;
}

namespace varomint {

class ActiveWindowHider;
class DockExpansionController;
class DockFrameRegistry;
class DockProfileManager;
class DockIconHoverSuppression;
class DockNavController;
class DockScrollRouter;
class DockSelectionState;
class IconGestureActionPerformer;
class MagnificationCoordinator;
class MenuBarCommands;
class PanelCoordinator;
class PinchGestureMonitor;
class SwitcherCaptureRequests;
class PreviewService;
class WindowCycler;

// Builds the behaviour units of one application tile — its preview road, its gestures and its
// click decisions — and binds them to the tile. The units are kept by the tile's own calls, so
// they live exactly as long as the tile. [main]
struct AppTileUnits {
    // The dock's services the units reach; unset ones are not used.
    struct Services {
        platform::Platform* platform = nullptr;
        quellarix::Quellarix* facade = nullptr;
        QPointer<PreviewService> service;
        QPointer<PanelCoordinator> panel;
        DockFrameRegistry* frameRegistry = nullptr;
        std::optional<platform::Screen> screen;
        QString screenIdentifier;  // the display's stable identifier, as keyboard navigation names it
        QPointer<DockNavController> navController;
        bool keepMagnificationWithPanels = false;
        DockPosition dockPosition = DockPosition::bottom;
        MagnificationCoordinator* magnificationCoordinator = nullptr;
        DockIconHoverSuppression* hoverSuppression = nullptr;
        SwitcherCaptureRequests* captures = nullptr;  // the service's queue unless set
        QPointer<DockScrollRouter> scrollRouter;
        QPointer<DockExpansionController> expansionController;
        QPointer<DockSelectionState> selection;
        QPointer<ActiveWindowHider> activeWindowHider;
        PinchGestureMonitor* pinchMonitor = nullptr;
        MenuBarCommands* menuBar = nullptr;  // the tile reads its menu bar ahead on hover
        std::weak_ptr<WindowCycler> cycler;
        IconGestureActionPerformer* performer = nullptr;  // the dock view's; outlives its tiles' input
        std::function<void()> gestureHaptic;
        std::function<bool()> isPointerInsideDockWindow;
        const DockProfileManager* profiles = nullptr;  // whose highlight gradients the tile shows
    };

    static AppStateIconUnits build(const Services& services, const AppStateIconFields& fields);
    // The tile's right click: its actions panel at the tile.
    static std::function<void(AppStateIconView&)> rightClick(AppTileActionsPanel::Services services);
};

}  // namespace varomint
