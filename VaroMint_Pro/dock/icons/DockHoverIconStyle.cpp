#include "VaroMint_Pro/dock/icons/DockHoverIconStyle.h"

#include <numbers>

namespace varomint {

DockHoverIconStyle::Look DockHoverIconStyle::look(bool isHovered) const {
    const bool lit = isLit(isHovered);
    return {.rotationRadians = lit ? rotationDegrees * std::numbers::pi / 180 : 0,
            .color = lit ? hoverColor : normalColor};
}

}  // namespace varomint
