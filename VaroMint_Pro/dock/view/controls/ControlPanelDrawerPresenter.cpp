#include "VaroMint_Pro/dock/view/controls/ControlPanelDrawerPresenter.h"

namespace varomint {

ControlPanelDrawerPresenter::ControlPanelDrawerPresenter(DockAnchoredPanel panel, ControlPanelDrawerFactory factory,
                                                         ControlPanelDrawerInputs inputs)
    : panel_(std::move(panel)), factory_(std::move(factory)), inputs_(std::move(inputs)) {
    inputs_.onDismiss = panel_.hider();
}

void ControlPanelDrawerPresenter::show(const QString& controlId, const QRectF& anchor, std::function<bool()> holds,
                                       std::function<void()> onDismiss) const {
    if (!factory_ || !panel_.hasPanelScreen()) return;
    panel_.show(controlId, controlId, anchor, factory_(inputs_), std::move(holds), std::move(onDismiss));
}

std::unique_ptr<QWidget> ControlPanelDrawerPresenter::makeDrawer(std::function<void()> onDismiss) const {
    if (!factory_) return nullptr;
    ControlPanelDrawerInputs inputs = inputs_;
    inputs.onDismiss = std::move(onDismiss);
    return factory_(inputs);
}

}  // namespace varomint
