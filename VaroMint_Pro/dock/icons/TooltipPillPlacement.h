#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/icons/tooltips/TooltipData.h"
#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace varomint {

class DockMagnificationState;
class MagnificationCoordinator;

// Where the tooltip pill stands: on the far side of the magnified tile from the dock edge, kept
// inside the screen along the dock. Coordinates of the overlay: origin top-left, y downward.
struct TooltipPillPlacement {
    DockPosition dockPosition = DockPosition::bottom;
    QSizeF area;  // the screen area the pill stays in (only its size counts)
    QPointF containerOrigin;
    double textSize = 11;
    double dockEdgePadding = 4;
    const DockMagnificationState* magnificationState = nullptr;
    const MagnificationCoordinator* magnificationCoordinator = nullptr;

    static constexpr double kExtraGap = 8;
    static constexpr double kScreenMargin = 4;

    struct Magnification {
        double scale = 1;
        double nudge = 0;
        bool operator==(const Magnification&) const = default;
    };
    // The tile's slot transform when it is away from rest, else the nearest slot's while the
    // tile is magnified, else none.
    Magnification magnificationOf(const TooltipData& tooltip) const;
    // The tile's rectangle grown by the magnification away from the dock edge.
    QRectF magnifiedIcon(const QRectF& tile, Magnification m) const;
    // The pill's top-left corner for a tile's rectangle in overlay coordinates.
    QPointF pillOffset(const TooltipData& tooltip, const QRectF& tile, QSizeF pillSize) const;

    // The measured size, or before a measurement a zero width at the pill's placeholder height.
    static QSizeF effectivePillSize(QSizeF pillSize, double textSize);
    // The widest text block of a pill on a screen whose visible frame is `visibleWidth` wide.
    static double maxContentWidth(double visibleWidth, double textSize);
    // The point the pill scales about.
    static UnitPoint scaleAnchor(TooltipAnimationStyle style, DockPosition position);
};

}  // namespace varomint
