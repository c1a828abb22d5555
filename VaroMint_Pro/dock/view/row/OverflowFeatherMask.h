#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollEdges.h"
#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace varomint {

// The mask of the dock's scrolling icon row: a region a little larger than the row that leaves
// room for magnified and bouncing icons and their indicator dots, the magnification's lateral
// spread and icons scrolled past an end, feathered where the row can scroll.
struct OverflowFeatherMask {
    DockPosition dockPosition = DockPosition::bottom;
    DockMagnificationConfig magnification{.iconSize = 48};
    bool reservesDotIndicatorSpace = false;
    double bounceOverflow = 0;
    double outwardOverflow = 0;
    double fixedContentGap = 0;
    double lateralLeading = 0;
    double lateralTrailing = 0;
    double leadingInnerOcclusion = 0;
    double trailingInnerOcclusion = 0;
    bool hasLeadingExtras = false;
    bool hasTrailingExtras = false;
    bool pushesLeadingExtras = false;
    bool pushesTrailingExtras = false;
    DockScrollEdges scrollEdges;

    double fadeLength() const { return 0.2 * magnification.iconSize; }
    // Room toward the screen edge: the outward overflow, plus 5 for the dots.
    double outwardRoom() const { return outwardOverflow + (reservesDotIndicatorSpace ? 5 : 0); }

    // The mask rectangle relative to the row's top-left corner for a row of w x h.
    QRectF maskGeometry(double w, double h, double lateralLeading, double lateralTrailing,
                        double innerOcclusionLeading, double innerOcclusionTrailing) const;

    // The feathering drawn for a row of `rowSize`; its fades reach as far as the row can scroll.
    FeatheredEdgeMask feather() const;
    // Where the mask lies: the rest geometry brought to the live one (a scale about its top-left
    // and an offset); none for a row under a point either way, which is not clipped.
    std::optional<QRectF> liveRect(const QSizeF& rowSize) const;
    // Fills the mask for a row of `rowSize` (alpha being the mask); a row under a point either
    // way gets a plain fill of its own rectangle.
    void paint(QPainter& painter, const QSizeF& rowSize) const { paint(painter, rowSize, feather()); }
    // The same with the feathering given (its fades on their way to this mask's).
    void paint(QPainter& painter, const QSizeF& rowSize, const FeatheredEdgeMask& feathering) const {
        paint(painter, rowSize, feathering, liveRect(rowSize));
    }
    // The same at the rectangle `live` (on its way to liveRect).
    void paint(QPainter& painter, const QSizeF& rowSize, const FeatheredEdgeMask& feathering,
               const std::optional<QRectF>& live) const;
};

}  // namespace varomint
