#include "VaroMint_Pro/panels/ChildPanelLevel.h"

#include "VaroMint_Pro/panels/PanelCoordinator.h"

#include <QPointer>

namespace varomint {

void showChildPanelLevel(PanelCoordinator& panels, int depth, std::optional<double> sourceScreenY,
                         const ChildPanelContent& content) {
    // The dismissal may run after the coordinator is gone.
    auto dismiss = [coordinator = QPointer<PanelCoordinator>(&panels), depth] {
        if (coordinator) coordinator->dismissChildPanels(true, depth);
    };
    panels.showChildPanel(depth, false, sourceScreenY, content ? content(std::move(dismiss), depth + 1) : nullptr);
}

}  // namespace varomint
