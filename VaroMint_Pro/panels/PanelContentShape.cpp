#include "VaroMint_Pro/panels/PanelContentShape.h"

#include "VaroMint_Pro/panels/ChildPanelWindow.h"

namespace varomint {

void PanelContentShape::drawnShapeChanged(QWidget& content) {
    if (auto* window = qobject_cast<PanelWindow*>(content.window())) window->contentShapeChanged();
}

}  // namespace varomint
