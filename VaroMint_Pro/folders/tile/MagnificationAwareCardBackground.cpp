#include "VaroMint_Pro/folders/tile/MagnificationAwareCardBackground.h"

#include "VaroMint_Pro/dock/icons/DockIconHoverCardBackground.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <chrono>

namespace varomint {

double MagnificationAwareCardBackground::targetOpacity(bool magnifying, bool panelDisplayed) {
    return magnifying || panelDisplayed ? 0.0 : 1.0;
}

MagnificationAwareCardBackground::MagnificationAwareCardBackground(Fields fields, PanelCoordinator* panels,
                                                                   QWidget* parent)
    : DockCardBackground(fields.state, fields.isHovered, fields.cornerRadius, parent),
      panels_(panels),
      fade_(1, [this](double value) { setFadeOpacity(value); }) {
    setFields(std::move(fields));
}

void MagnificationAwareCardBackground::setFields(Fields fields) {
    const bool newCoordinator = fields.magnificationCoordinator != fields_.magnificationCoordinator || !magnification_;
    fields_ = std::move(fields);
    setState(fields_.state);
    setHovered(fields_.isHovered);
    setCornerRadius(fields_.cornerRadius);
    setStrokeGap(0, screenEdge(fields_.dockPosition));
    setOpacityScale(fields_.opacityScale);
    setTintColors({});
    if (newCoordinator) {
        disconnect(magnification_);
        if (MagnificationCoordinator* coordinator = fields_.magnificationCoordinator)
            magnification_ = connect(&coordinator->state(), &DockMagnificationState::changed, this,
                                     &MagnificationAwareCardBackground::updateFade);
    }
    updateFade();
}

void MagnificationAwareCardBackground::updateFade() {
    const MagnificationCoordinator* coordinator = fields_.magnificationCoordinator;
    const bool magnifying = coordinator && coordinator->state().isMagnifying();
    const bool panelShown = panels_ && panels_->currentlyDisplayedID().has_value();
    const double target = targetOpacity(magnifying, panelShown);
    if (target == fade_.value() && !fade_.isAnimating()) return;
    fade_.animate(target, std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(kFadeSeconds)),
                  TimingCurve::easeOut());
}

}  // namespace varomint
