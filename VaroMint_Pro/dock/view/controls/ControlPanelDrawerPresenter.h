#pragma once

#include "VaroMint_Pro/dock/view/controls/DockAnchoredPanel.h"
#include "VaroMint_Pro/dock/services/ControlPanelDrawerFactory.h"

namespace varomint {

// Opens the control-panel drawer in the shared panel at a dock control: a fresh drawer for each
// opening, which closes itself by hiding the panel. [main]
class ControlPanelDrawerPresenter {
public:
    // `inputs.onDismiss` is ignored: the drawer's own dismissal hides the panel.
    ControlPanelDrawerPresenter(DockAnchoredPanel panel, ControlPanelDrawerFactory factory,
                                ControlPanelDrawerInputs inputs);

    const DockAnchoredPanel& panel() const { return panel_; }
    // Shows the drawer as `controlId` anchored at `anchor`; it stays while `holds` answers
    // true, and `onDismiss` runs whenever the panel goes away.
    void show(const QString& controlId, const QRectF& anchor, std::function<bool()> holds,
              std::function<void()> onDismiss) const;

    // A fresh drawer that closes through `onDismiss`, for an opener with a panel of its own (a
    // widget stack's quick actions); null without a factory.
    std::unique_ptr<QWidget> makeDrawer(std::function<void()> onDismiss) const;

private:
    DockAnchoredPanel panel_;
    ControlPanelDrawerFactory factory_;
    ControlPanelDrawerInputs inputs_;
};

}  // namespace varomint
