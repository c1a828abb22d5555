#include "VaroMint_Pro/dock/interaction/AppIconActionsPanelModifier.h"

#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/panels/ChildPanelLevel.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"

namespace varomint {

AppIconActionsPanelModifier::AppIconActionsPanelModifier(DockAppState state, QPointer<DockSelectionState> selection,
                                                         Builders builders)
    : state_(std::move(state)), selection_(std::move(selection)), builders_(std::move(builders)) {}

bool AppIconActionsPanelModifier::showsBulkActions() const {
    return selection_ && selection_->selectedIds().size() > 1 && selection_->selectedIds().contains(state_.id);
}

std::unique_ptr<QWidget> AppIconActionsPanelModifier::panelContent(Dismiss dismiss, int depth) const {
    if (showsBulkActions())
        return builders_.bulkPanel ? builders_.bulkPanel(selection_->selectedAppStates(), std::move(dismiss)) : nullptr;
    // The application's own panel: a selection that does not hold this tile ends.
    if (selection_) selection_->clear();
    return builders_.appPanel ? builders_.appPanel(state_, std::move(dismiss), depth) : nullptr;
}

void AppIconActionsPanelModifier::showChildPanel(int depth, PanelCoordinator& panels) const {
    showChildPanelLevel(panels, depth, std::nullopt,
                        [this](Dismiss dismiss, int childDepth) { return panelContent(std::move(dismiss), childDepth); });
}

}  // namespace varomint
