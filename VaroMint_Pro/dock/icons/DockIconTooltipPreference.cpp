#include "VaroMint_Pro/dock/icons/DockIconTooltipPreference.h"

#include "VaroMint_Pro/dock/icons/DockTileKeyboardFocus.h"

namespace varomint {

std::optional<TooltipData> DockIconTooltipPreference::tooltip(bool isHovered,
                                                              const std::optional<QString>& panelScreen,
                                                              const QRectF& bounds) const {
    const bool focused = isTileKeyboardFocused(navController, keyboardIndex, panelScreen);
    if (!isEnabled || !isScrollVisible || !(isHovered || focused)) return std::nullopt;
    return TooltipData{.name = name,
                       .isFocused = iconState == DockIconState::focused,
                       .isMagnified = isHovered,
                       .isSubdued = isSubdued,
                       .anchor = bounds,
                       .iconSize = iconSize,
                       .maxScale = maxScale,
                       .mediaInfo = mediaInfo,
                       .animationStyle = animationStyle,
                       .anchorId = anchorId};
}

}  // namespace varomint
