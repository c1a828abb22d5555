#include "VaroMint_Pro/dock/icons/DockHoverTooltipAnchor.h"

namespace varomint {

std::optional<TooltipData> DockHoverTooltipAnchor::tooltip(bool isHovered, const QRectF& bounds) const {
    if (!isEnabled || !isHovered) return std::nullopt;
    return TooltipData{.name = name,
                       .isFocused = isFocused,
                       .isMagnified = isMagnified && isMagnified(),
                       .isSubdued = isSubdued,
                       .anchor = bounds,
                       .iconSize = iconSize,
                       .maxScale = maxScale,
                       .mediaInfo = mediaInfo,
                       .animationStyle = TooltipAnimationStyle::dockEdge,
                       .anchorId = anchorId};
}

}  // namespace varomint
