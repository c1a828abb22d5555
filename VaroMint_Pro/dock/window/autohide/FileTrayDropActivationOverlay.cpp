#include "VaroMint_Pro/dock/window/autohide/FileTrayDropActivationOverlay.h"

#include "VaroMint_Pro/dock/window/autohide/EdgeAlignedStrip.h"

namespace varomint {

QRectF FileTrayDropActivationOverlay::strip(const QRectF& bounds) const {
    return edgeAlignedStrip(dockPosition, bounds, activationDepth);
}

}  // namespace varomint
