#include "VaroMint_Pro/dock/icons/AppStateIconFields.h"

#include <tuple>

namespace varomint {

namespace {

// Every field but the state, which compares by its own rule.
auto settingsOf(const AppStateIconFields& f) {
    return std::tie(f.appearance, f.cardRadius, f.keyboardIndex, f.pinnedIndex, f.navController, f.middleClickAction,
                    f.enableWindowPreviews, f.showWindowTitleLabels, f.dockPreviewHideOnIconClick, f.hoverToActivate,
                    f.hoverActivateDelay, f.instantHoverWhenPanelOpen, f.keepMagnificationWithPanels,
                    f.longPressDelay, f.magnificationCoordinator, f.iconInsetPadding, f.enhancedRunningIndicators,
                    f.showSingleWindowDot, f.focusedAppHandleBar, f.dimMinimizedIcons, f.minimizedIconDimOpacity,
                    f.enableNotificationBadges, f.dockClickAction, f.singleWindowFallback, f.enableHoverHaptic,
                    f.enableBounceAnimation, f.cardBackgroundOpacity, f.enableIconGestures, f.dockSelectionState,
                    f.idScope);
}

}  // namespace

bool AppStateIconFields::operator==(const AppStateIconFields& other) const {
    return state.isSameValue(other.state) && settingsOf(*this) == settingsOf(other);
}

}  // namespace varomint
