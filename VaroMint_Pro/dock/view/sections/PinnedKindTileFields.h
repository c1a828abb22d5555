#pragma once

#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"
#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace varomint {

// What the dock view hands every tile of a pinned folder, file, link or group on each rebuild.
struct PinnedKindTileFields {
    DockItem item;
    DockItemIconPresentation icon;
    DockItemIconMetrics iconMetrics;
    DockTileAppearance appearance;
    int keyboardIndex = 0;
    QPointer<DockNavController> navController;
    int pinnedIndex = 0;
    // Takes the item out of its profile (which one: the tile's kind says).
    std::function<void()> onRemove;
    QPointer<DockExpansionController> expansionController;
    QPointer<DockSelectionState> dockSelectionState;
    DockConfiguration dockConfig;
    QPointer<MagnificationCoordinator> magnificationCoordinator;  // given whether or not it magnifies
    SlotRegion magnificationRegion = SlotRegion::content;
    double iconInsetPadding = 0;
    double hoverActivateDelay = 0;
    bool instantHoverWhenPanelOpen = false;
    bool keepMagnificationWithPanels = false;
    double longPressDelay = 0;
    bool enableHoverHaptic = false;
    bool enhancedRunningIndicators = false;
    bool showSingleWindowDot = false;
    bool focusedAppHandleBar = false;
    double cardBackgroundOpacity = 1;
    bool hoverToActivate = false;
    QString profileId;
};

}  // namespace varomint
