#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace varomint {

// What a group tile shows while a dragged application would drop into it: an accent-tinted
// rounded square with a "plus" badge reaching past its top-trailing corner.
struct AppGroupPendingDropOverlay {
    struct Layout {
        QRectF card;
        double cornerRadius = 0;
        QRectF badge;
    };

    // 0.26 of the icon size, kept within 14...22.
    static double badgeDiameter(double iconSize);
    // Over the tile's icon square `icon`; `cornerExtra` is "cardCornerRadiusExtra". The badge
    // reaching past the corner is moved back inside `bounds`, the area the tile can draw on.
    static Layout layout(const QRectF& icon, double iconSize, double cornerExtra, const QRectF& bounds = {});
    static void paint(QPainter& painter, const QRectF& icon, double iconSize, double cornerExtra, const QColor& accent,
                      const QRectF& bounds = {});
};

}  // namespace varomint
