#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"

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

bool DockScrollRouter::route(const ScrollEvent& event, DockPosition position, const Handler& dockHandler) {
    const ScrollInput input = ScrollInput::from(event, position);
    const auto toDock = [&](const ScrollInput& chosen) {
        if (!dockHandler) return false;
        dockHandler(chosen);
        return true;
    };
    if (ScrollInput::isVerticalWheelFallback(event, input.device == ScrollInput::Device::wheel, position)) {
        // A vertical wheel on a side dock reads as movement away from the edge and back along it.
        ScrollInput fallback = input;
        const double v = event.scrollingDeltaY * (event.isDirectionInvertedFromDevice ? -1 : 1);
        fallback.device = ScrollInput::Device::wheel;
        fallback.delta = v;
        fallback.lateralDelta = -v;
        if (overlayAcceptsWheelFallback_ && overlayHandler) {
            overlayHandler(fallback);
            return true;
        }
        if (overlayAcceptsWheelFallback_ && selectiveOverlayHandler && selectiveOverlayHandler(fallback)) return true;
        return toDock(fallback);
    }
    // A claimed router swallows the momentum of a gesture rather than let it scroll the dock.
    if (overlayHandler) {
        if (!input.hasMomentum()) overlayHandler(input);
        return true;
    }
    if (selectiveOverlayHandler) {
        if (input.hasMomentum()) return true;
        if (selectiveOverlayHandler(input)) return true;
    }
    return toDock(input);
}

bool DockScrollRouter::releaseOverlay(const std::optional<QString>& owner) {
    if (owner && overlayOwner != owner) return false;
    const bool held = overlayHandler || selectiveOverlayHandler;
    overlayHandler = nullptr;
    selectiveOverlayHandler = nullptr;
    overlayOwner.reset();
    setOverlayBlocksScroll(false);
    setOverlayAcceptsWheelFallback(false);
    return held;
}

}  // namespace varomint
