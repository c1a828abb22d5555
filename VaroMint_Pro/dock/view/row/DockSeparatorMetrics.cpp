#include "VaroMint_Pro/dock/view/row/DockSeparatorMetrics.h"

#include <algorithm>

namespace varomint {

DockSeparatorMetrics DockSeparatorMetrics::forIconSize(double iconSize) {
    const double u = iconSize / 48;
    return {std::max(2.0, 2 * u), 0.6 * iconSize, std::max(4.0, 4 * u)};
}

QSizeF DockSeparatorMetrics::slotSize(DockPosition position) const {
    const double along = thickness + 2 * margin;
    return isHorizontal(position) ? QSizeF(along, length) : QSizeF(length, along);
}

QRectF DockSeparatorMetrics::barRect(DockPosition position) const {
    return isHorizontal(position) ? QRectF(margin, 0, thickness, length) : QRectF(0, margin, length, thickness);
}

}  // namespace varomint
