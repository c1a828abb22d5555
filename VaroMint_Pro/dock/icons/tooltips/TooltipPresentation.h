#pragma once

#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"

namespace varomint {

// What a tooltip shows, without where: two tooltips with equal presentations show the same pill,
// which may still move.
struct TooltipPresentation {
    QString name;
    bool isFocused = false;
    bool isSubdued = false;
    std::optional<MediaTooltipInfo> mediaInfo;
    TooltipAnimationStyle animationStyle = TooltipAnimationStyle::dockEdge;

    bool operator==(const TooltipPresentation&) const = default;

    static TooltipPresentation of(const TooltipData& tooltip) {
        return {tooltip.name, tooltip.isFocused, tooltip.isSubdued, tooltip.mediaInfo, tooltip.animationStyle};
    }
};

}  // namespace varomint
