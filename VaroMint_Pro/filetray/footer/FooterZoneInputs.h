#pragma once

#include "VaroMint_Pro/dock/view/controls/PagedDockControl.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/ui/Binding.h"

#include "Platform/screens/Screen.h"

#include <memory>

namespace varomint {

class DockExpansionController;
class DockFrameRegistry;
class DockNavController;
class DockScrollRouter;
class FileTrayState;
class FooterZoneScrollController;
class MagnificationCoordinator;
class MediaServiceProtocol;
class PreviewService;

// What the dock view hands to its footer zone, which hands most of it on to the pages. The
// objects are the dock window's; the footer zone never owns them.
struct FooterZoneInputs {
    DockExpansionController* expansionController = nullptr;
    FileTrayState* fileTrayState = nullptr;
    DockScrollRouter* scrollRouter = nullptr;
    std::shared_ptr<MediaServiceProtocol> mediaService;
    PreviewService* varoMintService = nullptr;
    DockNavController* keyboardNavController = nullptr;
    platform::Screen screen;
    DockConfiguration dockConfig;
    DockItemIconMetrics iconMetrics;
    FooterZoneScrollController* pageController = nullptr;  // the dock view's
    DockSettings settings;
    // The settings' look at the dock's icon size and edge on this display.
    DockTileAppearance appearance{.adornmentTextSize = 0};
    double spacing = 0;
    double cardRadius = 0;
    // Whether one of the zone's drop targets is targeted: the dock view's flag.
    Binding<bool> isAnyZoneTargeted;
    double seamPadding = 0;  // gap between the dock row and the open zone
    MagnificationCoordinator* magnificationCoordinator = nullptr;  // none when the dock does not magnify
    bool keepMagnificationWithPanels = false;
    // The shared panel and the pointer's display, for the page indicator's picker, which is
    // anchored at the frame the indicator registers in the dock window's registry.
    DockFrameRegistry* frameRegistry = nullptr;
    PagedDockControl::Picker indicatorPicker;
    PagedDockControl::Display indicatorDisplay;
};

// The zone's size across the dock: the icon, its card margins and, on a horizontal dock, the
// sections' title labels.
double footerZoneCrossExtent(DockPosition position, double iconSize);

}  // namespace varomint
