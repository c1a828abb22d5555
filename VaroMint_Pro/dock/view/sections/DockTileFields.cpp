#include "VaroMint_Pro/dock/view/sections/DockTileFields.h"

#include "VaroMint_Pro/dock/model/DockProfileManager.h"
#include "VaroMint_Pro/settings/DockSettings.h"

#include <limits>

namespace varomint {

namespace {

std::optional<int> checkedIndex(qsizetype index) {
    if (index < 0 || index > std::numeric_limits<int>::max()) return std::nullopt;
    return int(index);
}

}  // namespace

bool DockTileFields::hoverActivates(HoverActivationCategory category, const DockSettings& settings,
                                    bool superExpanded) {
    return settings.hoverToActivate && isActiveOnHover(category, settings.hoverActivateExcludedCategories) &&
           !superExpanded;
}

double DockTileFields::cardRadius(double iconSize, const DockSettings& settings) {
    return iconSize * 0.18 + settings.cardCornerRadiusExtra;
}

DockItemIconMetrics DockTileFields::iconMetrics(const DockSettings& settings) {
    return {settings.customIconScales, settings.iconInsetPadding, settings.iconSize};
}

std::optional<AppStateIconFields> DockTileFields::appTile(const DockAppState& state, qsizetype keyboardIndex,
                                                          std::optional<qsizetype> pinnedIndex, double iconSize,
                                                          const Context& context) {
    const std::optional<int> keyboard = checkedIndex(keyboardIndex);
    const std::optional<int> pinned = pinnedIndex ? checkedIndex(*pinnedIndex) : std::nullopt;
    if (!keyboard || (pinnedIndex && !pinned)) return std::nullopt;
    const DockSettings& s = context.settings;
    AppStateIconFields f;
    f.state = state;
    f.iconSize = iconSize;
    f.adornmentTextSize = s.adornmentTextSize;
    f.cardRadius = cardRadius(iconSize, s);
    f.keyboardIndex = *keyboard;
    f.pinnedIndex = pinned;
    f.navController = context.navController;
    f.middleClickAction = s.middleClickAction;
    f.enableWindowPreviews = s.enableWindowPreviews;
    f.showWindowTitleLabels = s.ungroupedWindowTitleLabels;
    f.dockPreviewHideOnIconClick = s.dockPreviewHideOnIconClick;
    f.hoverToActivate = hoverActivates(HoverActivationCategory::apps, s, context.superExpanded);
    f.hoverActivateDelay = s.hoverActivateDelay;
    f.instantHoverWhenPanelOpen = s.instantHoverWhenPanelOpen;
    f.keepMagnificationWithPanels = s.keepMagnificationWithPanels;
    f.longPressDelay = s.longPressDelay;
    f.dockPosition = context.edge;
    f.magnificationCoordinator = context.magnificationCoordinator;  // whether or not it magnifies
    f.iconInsetPadding = s.iconInsetPadding;
    f.indicatorStyle = s.indicatorStyle;
    f.enableMagnification = s.enableMagnification;
    f.magnificationScale = s.magnificationScale;
    f.enhancedRunningIndicators = s.enhancedRunningIndicators;
    f.showSingleWindowDot = s.showSingleWindowDot;
    f.focusedAppHandleBar = s.focusedAppHandleBar;
    f.dimMinimizedIcons = s.dimMinimizedIcons;
    f.minimizedIconDimOpacity = s.minimizedIconDimOpacity;
    f.enableNotificationBadges = s.enableNotificationBadges;
    f.dockClickAction = s.dockClickAction;
    f.singleWindowFallback = s.singleWindowFallback;
    f.enableHoverHaptic = s.enableHoverHaptic;
    f.enableBounceAnimation = s.enableBounceAnimation;
    f.cardBackgroundOpacity = s.cardBackgroundOpacity;
    f.enableIconGestures = s.enableIconGestures;
    f.dockSelectionState = context.selectionState;
    f.idScope = QString();
    return f;
}

bool DockTileFields::orphanClosesOnMiddleClick(IconGestureAction action) {
    return action == IconGestureAction::quit || action == IconGestureAction::forceQuit ||
           action == IconGestureAction::closeAll;
}

std::function<void()> DockTileFields::itemRemoveAction(QPointer<DockProfileManager> manager, QString itemId,
                                                       QString profileId) {
    return [manager, itemId = std::move(itemId), profileId = std::move(profileId)] {
        if (manager) manager->removeFromDock(itemId, profileId);
    };
}

std::function<void()> DockTileFields::groupRemoveAction(QPointer<DockProfileManager> manager, QString groupId,
                                                        std::function<QString()> currentProfileId) {
    return [manager, groupId = std::move(groupId), currentProfileId = std::move(currentProfileId)] {
        if (manager && currentProfileId) manager->removeFromDock(groupId, currentProfileId());
    };
}

}  // namespace varomint
