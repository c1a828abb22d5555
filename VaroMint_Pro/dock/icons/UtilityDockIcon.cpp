#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"

namespace varomint {

DockIconInputs UtilityDockIcon::inputs(Fields f) {
    DockIconInputs in;
    in.id = std::move(f.id);
    in.name = std::move(f.name);
    in.state = f.state;
    in.insetIcon = f.insetIcon;
    in.clipIcon = f.clipIcon;
    in.indicatorLabel = std::move(f.indicatorLabel);
    in.isSubdued = f.isSubdued;
    in.isDraggable = f.isDraggable;
    in.hoverToActivate = f.hoverToActivate;
    in.mediaInfo = std::move(f.mediaInfo);
    in.showsTooltip = f.showsTooltip;
    in.tooltipAnimationStyle = f.tooltipAnimationStyle;
    in.appearance = f.appearance;
    // Without a coordinator there is nothing to magnify in.
    in.appearance.enableMagnification = f.appearance.enableMagnification && f.magnificationCoordinator;
    in.appearance.magnificationScale = f.appearance.enableMagnification ? f.appearance.magnificationScale : 1;
    in.magnificationCoordinator = f.magnificationCoordinator;
    in.hoverIntentCoordinator = f.hoverIntentCoordinator;
    in.iconInsetPadding = f.iconInsetPadding;
    in.iconScale = f.iconScale;
    in.hoverActivateDelay = f.hoverActivateDelay;
    in.hoverCommitDelay = f.hoverCommitDelay;
    in.instantHoverWhenPanelOpen = f.instantHoverWhenPanelOpen;
    in.longPressDelay = f.longPressDelay;
    in.enhancedRunningIndicators = f.enhancedRunningIndicators;
    in.showSingleWindowDot = f.showSingleWindowDot;
    in.collapseLabelWhenMagnified = f.collapseLabelWhenMagnified;
    in.cardTintColors = std::move(f.cardTintColors);
    in.onTap = std::move(f.onTap);
    in.onLongPress = std::move(f.onLongPress);
    in.onHoverActivated = std::move(f.onHoverActivated);
    in.onHoverDeactivated = std::move(f.onHoverDeactivated);
    // Neutral application-only inputs.
    in.pinnedIndex = std::nullopt;
    in.keyboardIndex = std::nullopt;
    in.flexAxis = false;
    in.onMiddleClick = nullptr;
    in.focusedAppHandleBar = true;
    in.dimMinimizedIcons = true;
    in.minimizedIconDimOpacity = 0.6;
    in.showNotificationBadge = false;
    in.notificationCount = std::nullopt;
    in.windowCount = 0;
    in.allMinimized = false;
    in.hasRunningApp = false;
    in.enableHoverHaptic = false;
    in.enableBounceAnimation = false;
    in.cardBackgroundOpacity = 1.0;
    return in;
}

DockIcon* UtilityDockIcon::create(Fields fields, DockIcon::Icon icon, DockIcon::Overlay overlay,
                                  DockIconEnvironment environment, QWidget* parent) {
    return new DockIcon(inputs(std::move(fields)), std::move(icon), std::move(overlay), std::move(environment), parent);
}

}  // namespace varomint
