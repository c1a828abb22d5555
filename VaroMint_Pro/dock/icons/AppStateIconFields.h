#pragma once

#include "VaroMint_Pro/dockmodel/DockTileAppearance.h"
#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/settingsvalues/DockClickAction.h"
#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"
#include "VaroMint_Pro/settingsvalues/SingleWindowFallback.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace varomint {

// What the builder of an application tile hands it anew on every rebuild; settings reach the
// tile only through these.
struct AppStateIconFields {
    DockAppState state;
    DockTileAppearance appearance;
    double cardRadius = 10;
    int keyboardIndex = 0;
    std::optional<int> pinnedIndex;  // none for a tile that is only running
    QPointer<DockNavController> navController;
    IconGestureAction middleClickAction = IconGestureAction::none;
    bool enableWindowPreviews = true;
    bool showWindowTitleLabels = false;
    bool dockPreviewHideOnIconClick = false;
    bool hoverToActivate = false;
    double hoverActivateDelay = 0.3;
    bool instantHoverWhenPanelOpen = false;
    bool keepMagnificationWithPanels = false;
    double longPressDelay = 0.3;
    QPointer<MagnificationCoordinator> magnificationCoordinator;  // none where the dock does not magnify
    double iconInsetPadding = 0;
    bool enhancedRunningIndicators = true;
    bool showSingleWindowDot = false;
    bool focusedAppHandleBar = true;
    bool dimMinimizedIcons = false;
    double minimizedIconDimOpacity = 0.5;
    bool enableNotificationBadges = true;
    DockClickAction dockClickAction = DockClickAction::minimize;
    SingleWindowFallback singleWindowFallback = SingleWindowFallback::doNothing;
    bool enableHoverHaptic = false;
    bool enableBounceAnimation = true;
    double cardBackgroundOpacity = 1;
    bool enableIconGestures = false;
    QPointer<DockSelectionState> dockSelectionState;
    // Keeps ids unique between containers: empty in the dock, "footer-running-" in the footer.
    QString idScope;

    // Every field the same, the state as `DockAppState::isSameValue` has it.
    bool operator==(const AppStateIconFields& other) const;
};

}  // namespace varomint
