#pragma once

#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dock/services/ControlPanelDrawerFactory.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include "Platform/screens/Screen.h"

#include <QRectF>

#include <functional>
#include <memory>

namespace varomint {

class AudioDeviceServiceProtocol;
class DockExpansionController;
class DockFrameRegistry;
class DockFrameStore;
class DockIconHoverSuppression;
class DockNavController;
class DockPresenceMonitor;
class DockScrollRouter;
class DockSelectionState;
class DockUpdateStatus;
class FileTrayState;
class MagnificationCoordinator;
class MediaServiceProtocol;
class PanelCoordinator;
class TrashStatusMonitor;
class PreviewService;
class WeatherClient;

// What the dock container hands to the dock view of its display. The services are the
// container's; the view never owns them.
struct DockViewInputs {
    platform::Screen screen;
    QString screenIdentifier;  // the screen's stable display identifier
    DisplayKey displayKey;     // the same display, as every per-display setting is looked up
    std::shared_ptr<MediaServiceProtocol> mediaService;
    DockPresenceMonitor* presenceMonitor = nullptr;
    TrashStatusMonitor* trashMonitor = nullptr;
    DockExpansionController* expansionController = nullptr;
    FileTrayState* fileTrayState = nullptr;
    std::shared_ptr<AudioDeviceServiceProtocol> audioService;
    std::shared_ptr<WeatherClient> weatherService;
    PreviewService* varoMintService = nullptr;
    DockNavController* keyboardNavController = nullptr;
    MagnificationCoordinator* magnificationCoordinator = nullptr;
    DockScrollRouter* scrollRouter = nullptr;
    DockConfiguration dockConfig;
    DockSelectionState* dockSelectionState = nullptr;
    DockSettings settings;
    DockFrameStore* dockFrameStore = nullptr;
    DockFrameRegistry* frameRegistry = nullptr;  // the dock window's
    PanelCoordinator* panelCoordinator = nullptr;
    // Shared by every dock's tiles, which defer hover while a dock scrolls; none defers none.
    DockIconHoverSuppression* hoverSuppression = nullptr;
    // Builds the control panel's drawer; none builds the program's own.
    ControlPanelDrawerFactory controlPanelDrawer;
    // The program's update, for the drawer's banner; none shows none.
    DockUpdateStatus* updateStatus = nullptr;
    double availableRowLength = 0;
    // An update waits to be installed.
    bool updateAvailable = false;
    // The icon row's rectangle in window coordinates.
    std::function<void(const QRectF&)> onIconsFrameChange;
    std::function<void(double)> onEffectiveIconSizeChange;
    std::function<bool()> isDockHovered;
    // The view's own drop target became active or inactive.
    std::function<void(bool)> setDockDropActive;
};

}  // namespace varomint
