#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace varomint {

// The switcher panel's placement settings on its display.
struct SwitcherPanelOffsets {
    double horizontalPercent = 0;  // of the visible frame's width; positive moves right
    double verticalPercent = 0;    // of its height; positive moves up from the centre, down from the top
    bool anchorToTop = false;      // keep the top edge fixed instead of the vertical centre
};

// The panel's bottom-left origin for a panel of `panelSize` on a display whose visible frame is
// `visibleFrame`, both in screen coordinates (origin at the bottom left, y growing upward).
QPointF switcherPanelOrigin(const QRectF& visibleFrame, const QSizeF& panelSize,
                            const SwitcherPanelOffsets& offsets);

}  // namespace varomint
