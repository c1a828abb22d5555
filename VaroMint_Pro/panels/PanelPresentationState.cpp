#include "VaroMint_Pro/panels/PanelPresentationState.h"

namespace varomint {

void PanelPresentationState::setDismissing(bool value) {
    if (dismissing_ == value) return;
    dismissing_ = value;
    emit dismissingChanged(value);
}

void PanelPresentationState::setMorphAnchor(std::optional<UnitPoint> value) {
    if (morphAnchor_ == value) return;
    morphAnchor_ = value;
    emit morphAnchorChanged();
}

void PanelPresentationState::setAcceptsAnchorAnimations(bool value) {
    if (acceptsAnchorAnimations_ == value) return;
    acceptsAnchorAnimations_ = value;
    emit acceptsAnchorAnimationsChanged(value);
}

void PanelPresentationState::setPresentationReady(bool value) {
    if (isPresentationReady_ == value) return;
    isPresentationReady_ = value;
    emit presentationReadyChanged(value);
}

}  // namespace varomint
