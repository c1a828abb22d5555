#include "VaroMint_Pro/dock/window/autohide/AutoHideOverlay.h"

#include "VaroMint_Pro/dock/window/autohide/EdgeAlignedStrip.h"

#include <algorithm>

namespace varomint {

std::optional<QRectF> AutoHideOverlay::dragStrip(const QRectF& bounds) const {
    if (!isDragActive) return std::nullopt;
    return edgeAlignedStrip(dockPosition, bounds, kDragStripThickness);
}

bool AutoHideOverlay::dragStripTakesHits() const { return isDragActive && shouldAutoHide && !isVisible && !blocksReveal; }

QRectF AutoHideOverlay::proximityZone(const QRectF& bounds) const {
    double length = -1;
    if (revealOnlyInDockArea)
        length = std::max(0.0, isVertical(dockPosition) ? dockFrame.height() : dockFrame.width());
    return edgeAlignedStrip(dockPosition, bounds, proximityZoneSize, length);
}

void AutoHideOverlay::pointerProximityChanged(bool inZone) const {
    if (blocksReveal) return;
    if (onProximityHover) onProximityHover(inZone);
    if (onProximityChange) onProximityChange(inZone);
}

void AutoHideOverlay::dragHoverChanged(bool targeted) const {
    if (setDropTargeted) setDropTargeted(targeted);
}

}  // namespace varomint
