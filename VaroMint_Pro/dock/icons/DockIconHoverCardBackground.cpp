#include "VaroMint_Pro/dock/icons/DockIconHoverCardBackground.h"

#include "VaroMint_Pro/dock/icons/DockHoverSpring.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"

namespace varomint {

Qt::Edge screenEdge(DockPosition position) {
    switch (position) {
    case DockPosition::bottom: return Qt::BottomEdge;
    case DockPosition::top: return Qt::TopEdge;
    case DockPosition::left: return Qt::LeftEdge;
    case DockPosition::right: return Qt::RightEdge;
    }
    return Qt::BottomEdge;
}

bool DockIconHoverCardBackground::isShown(const Inputs& inputs, bool isHovered) {
    if (!inputs.useCardStyle) return false;
    if (inputs.iconState != DockIconState::idle) return true;
    return inputs.isNonAppIcon ? isHovered : isHovered && inputs.isRunningIdle;
}

DockIconHoverCardBackground::DockIconHoverCardBackground(DockIconHoverState* hoverState, const Inputs& inputs,
                                                         QWidget* parent)
    : DockCardBackground(inputs.cardState, hoverState && hoverState->isHovered(), inputs.cornerRadius, parent),
      hoverState_(hoverState),
      // Faded while painting: an opacity effect here would nest inside the tile's own effects.
      shown_(isShown(inputs, hoverState && hoverState->isHovered()) ? 1 : 0,
             [this](double value) { setFadeOpacity(value); }) {
    setFadeOpacity(shown_.value());
    setInputs(inputs);
    if (hoverState_) {
        connect(hoverState_, &DockIconHoverState::isHoveredChanged, this, [this](bool hovered) {
            setHovered(hovered);
            follow(true);
        });
    }
}

void DockIconHoverCardBackground::setInputs(const Inputs& inputs) {
    inputs_ = inputs;
    setState(inputs.cardState);
    setCornerRadius(inputs.cornerRadius);
    setStrokeGap(inputs.strokeGapWidth, screenEdge(inputs.dockPosition));
    setOpacityScale(inputs.opacityScale);
    setTintColors(inputs.tintColors);
    follow(true);
}

void DockIconHoverCardBackground::follow(bool animated) {
    const double target = isShown(inputs_, hoverState_ && hoverState_->isHovered()) ? 1 : 0;
    if (animated) shown_.spring(target, kDockHoverSpring);
    else shown_.set(target);
}

}  // namespace varomint
