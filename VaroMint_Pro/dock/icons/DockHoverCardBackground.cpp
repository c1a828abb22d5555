#include "VaroMint_Pro/dock/icons/DockHoverCardBackground.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"

namespace varomint {

DockHoverCardBackground::DockHoverCardBackground(DockCardState state, DockIconHoverState* hoverState,
                                                 double cornerRadius, double opacityScale, QWidget* parent)
    : DockCardBackground(state, hoverState && hoverState->isHovered(), cornerRadius, parent), hoverState_(hoverState) {
    setOpacityScale(opacityScale);
    if (hoverState_) connect(hoverState_, &DockIconHoverState::isHoveredChanged, this, &DockHoverCardBackground::setHovered);
}

}  // namespace varomint
