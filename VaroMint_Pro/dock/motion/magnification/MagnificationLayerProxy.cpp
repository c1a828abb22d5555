#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerProxy.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHostView.h"

namespace varomint {

void MagnificationLayerProxy::apply(bool animated) {
    if (hostView) hostView->setIconTransform(values, animated);
}

void MagnificationLayerProxy::resetToRest() {
    values.scale = 1;
    values.nudge = 0;
    values.tilt = 0;
    values.bounceOffset = 0;
    values.bounceRotation = 0;
    if (isNearest) setNearest(false);
    apply(true);
}

void MagnificationLayerProxy::setNearest(bool nearest) {
    isNearest = nearest;
    if (!hostView) return;
    hostView->layer().zPosition = nearest ? kNearestZPosition : 0;
}

}  // namespace varomint
