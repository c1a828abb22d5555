#include "VaroMint_Pro/dock/window/DockFramePublication.h"

#include "VaroMint_Pro/dock/window/DockPlacement.h"

namespace varomint {

DockFramePublication DockFramePublication::compute(const Inputs& in) {
    DockFramePublication out{in.strip, std::nullopt, std::nullopt};
    if (in.hidden) {
        out.dockScreenFrame = QRectF();
        out.dockBackgroundFrame = QRectF();
        return out;
    }
    // While the second tier is open the preview service keeps the frame it had.
    if (!in.superExpanded) out.dockScreenFrame = in.screenFrameWithheld ? QRectF() : in.strip;
    if (in.liveIconsFrame == QRectF() || !in.windowFrame) return out;
    out.dockBackgroundFrame = placement::backgroundScreenFrame(in.liveIconsFrame, *in.windowFrame);
    return out;
}

}  // namespace varomint
