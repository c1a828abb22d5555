#include "VaroMint_Pro/dock/icons/DockIconHoverOpacity.h"

#include "VaroMint_Pro/dock/icons/DockHoverSpring.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/ui/ColorMixing.h"

namespace varomint {

double DockIconHoverOpacity::targetOpacity(bool enabled, bool isHovered) {
    return enabled && !isHovered ? kRestingOpacity : 1.0;
}

DockIconHoverOpacity::DockIconHoverOpacity(DockIconHoverState* hoverState, bool enabled, QObject* parent)
    : QObject(parent),
      hoverState_(hoverState),
      enabled_(enabled),
      opacity_(targetOpacity(enabled, hoverState && hoverState->isHovered()),
               [this](double value) {
                   // The spring's last frames change the tile by less than a level: not drawn.
                   if (const int level = opacityLevel(value); level != shownLevel_) {
                       shownLevel_ = level;
                       emit opacityChanged(value);
                   }
               }),
      shownLevel_(opacityLevel(opacity_.value())) {
    if (hoverState_) {
        connect(hoverState_, &DockIconHoverState::isHoveredChanged, this,
                [this](bool hovered) { opacity_.spring(targetOpacity(enabled_, hovered), kDockHoverSpring); });
    }
}

void DockIconHoverOpacity::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Only hover changes animate.
    opacity_.set(targetOpacity(enabled_, isHovered()));
}

bool DockIconHoverOpacity::isHovered() const { return hoverState_ && hoverState_->isHovered(); }

}  // namespace varomint
