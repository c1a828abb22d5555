#include "VaroMint_Pro/dock/window/services/DockScrollRouter.h"

namespace varomint {

void DockScrollRouter::setOverlayBlocksScroll(bool blocks) {
    if (overlayBlocksScroll_ == blocks) return;
    overlayBlocksScroll_ = blocks;
    emit overlayBlocksScrollChanged(blocks);
}

void DockScrollRouter::setOverlayAcceptsWheelFallback(bool accepts) {
    if (overlayAcceptsWheelFallback_ == accepts) return;
    overlayAcceptsWheelFallback_ = accepts;
    emit overlayAcceptsWheelFallbackChanged(accepts);
}

void DockScrollRouter::releaseOverlay(const std::optional<QString>& owner) {
    if (owner != overlayOwner) return;
    overlayHandler = nullptr;
    selectiveOverlayHandler = nullptr;
    overlayOwner.reset();
    setOverlayBlocksScroll(false);
    setOverlayAcceptsWheelFallback(false);
}

}  // namespace varomint
