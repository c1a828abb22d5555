#include "VaroMint_Pro/switcher/SwitcherPanelOrigin.h"

namespace varomint {

QPointF switcherPanelOrigin(const QRectF& visibleFrame, const QSizeF& panelSize,
                            const SwitcherPanelOffsets& offsets) {
    // y grows upward here, so the frame's top edge is its origin's y plus its height.
    const double minY = visibleFrame.y();
    const double maxY = visibleFrame.y() + visibleFrame.height();
    const double x = visibleFrame.center().x() - panelSize.width() / 2 +
                     visibleFrame.width() * offsets.horizontalPercent / 100;
    const double y = offsets.anchorToTop
                         ? maxY - panelSize.height() - visibleFrame.height() * offsets.verticalPercent / 100
                         : (minY + maxY) / 2 - panelSize.height() / 2 +
                               visibleFrame.height() * offsets.verticalPercent / 100;
    return {x, y};
}

}  // namespace varomint
