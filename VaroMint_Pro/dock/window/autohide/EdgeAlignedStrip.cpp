#include "VaroMint_Pro/dock/window/autohide/EdgeAlignedStrip.h"

namespace varomint {

QRectF edgeAlignedStrip(DockPosition position, const QRectF& bounds, double thickness, double length) {
    if (isVertical(position)) {
        const double height = length < 0 ? bounds.height() : length;
        const double y = bounds.center().y() - height / 2;
        const double x = position == DockPosition::left ? bounds.left() : bounds.right() - thickness;
        return {x, y, thickness, height};
    }
    const double width = length < 0 ? bounds.width() : length;
    const double x = bounds.center().x() - width / 2;
    const double y = position == DockPosition::top ? bounds.top() : bounds.bottom() - thickness;
    return {x, y, width, thickness};
}

}  // namespace varomint
