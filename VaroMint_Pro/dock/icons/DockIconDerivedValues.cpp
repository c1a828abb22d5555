#include "VaroMint_Pro/dock/icons/DockIconDerivedValues.h"

#include "VaroMint_Pro/dock/icons/DockIconInputs.h"

#include <algorithm>
#include <cmath>

namespace varomint {

double DockIconDerivedValues::labelBandFor(double adornmentTextSize) {
    return std::max(std::ceil(std::clamp(adornmentTextSize, 9.0, 18.0) + 3), 14.0);
}

DockCardState DockIconDerivedValues::cardStateFor(DockIconState state, bool dimmed) {
    switch (state) {
    case DockIconState::idle: return DockCardState::idle;
    case DockIconState::launching: return DockCardState::launching;
    case DockIconState::running: return dimmed ? DockCardState::openMinimized : DockCardState::running;
    case DockIconState::focused:
    case DockIconState::selected: return DockCardState::focused;
    }
    return DockCardState::idle;
}

DockIconDerivedValues DockIconDerivedValues::withLabelBand(double band, double iconSize, bool insetIcon) const {
    DockIconDerivedValues v = *this;
    v.labelBand = band;
    v.iconArea = iconSize - band;
    v.iconFace = insetIcon ? 0.85 * v.iconArea : v.iconArea;
    return v;
}

DockIconDerivedValues DockIconDerivedValues::of(const DockIconInputs& in, bool isHovered, bool isNearest,
                                                double cornerRadiusExtra) {
    DockIconDerivedValues v;
    v.tileScale = in.appearance.enableMagnification ? in.appearance.magnificationScale : 1;
    v.hasLabel = in.indicatorLabel.has_value();
    v.labelEligible = v.hasLabel && (in.state == DockIconState::idle || in.state == DockIconState::selected) &&
                      in.appearance.iconSize >= 40;
    v.labelCollapsed = in.collapseLabelWhenMagnified && (isHovered || isNearest);
    v.labelBand = v.labelEligible && !v.labelCollapsed ? labelBandFor(in.appearance.adornmentTextSize) : 0;
    v = v.withLabelBand(v.labelBand, in.appearance.iconSize, in.insetIcon);
    v.cornerRadius = 0.18 * in.appearance.iconSize + cornerRadiusExtra;
    v.insetPadding = in.appearance.indicatorStyle == RunningAppIndicatorStyle::card ? in.iconInsetPadding : 0;
    v.badgeVisible = in.showNotificationBadge || in.notificationCount.has_value();
    const bool runs = in.state == DockIconState::launching || in.state == DockIconState::running ||
                      in.state == DockIconState::focused;
    v.dimmed = in.allMinimized && runs && in.dimMinimizedIcons;
    // Also catches NaN, which a hand-edited setting may hold.
    v.dimOpacity = in.minimizedIconDimOpacity > 0 ? std::min(in.minimizedIconDimOpacity, 1.0) : 0;
    v.cardState = cardStateFor(in.state, v.dimmed);
    v.noAppIdle = !in.hasRunningApp && in.state == DockIconState::idle;
    v.runningIdle = in.hasRunningApp && in.state == DockIconState::idle;
    v.vertical = isVertical(in.appearance.dockPosition);
    return v;
}

}  // namespace varomint
