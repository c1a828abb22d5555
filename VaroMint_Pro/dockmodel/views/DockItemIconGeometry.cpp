#include "VaroMint_Pro/dockmodel/views/DockItemIconGeometry.h"

#include <algorithm>

namespace varomint::dockItemIconGeometry {

CustomIconLayout customIconLayout(double side, double insetPadding, double baseSize) {
    CustomIconLayout layout;
    layout.inset = std::min(0.3 * side, std::max(insetPadding, 0.0) * side / std::max(baseSize, 1.0));
    layout.inner = std::max(side - 2 * layout.inset, 1.0);
    layout.innerCornerRadius = kIconCornerRatio * layout.inner;
    layout.outerCornerRadius = kIconCornerRatio * side;
    return layout;
}

QRectF separatorBar(double side) {
    const double width = 0.8 * side;
    const double height = side > 30 ? 3 : 2;
    return {(side - width) / 2, (side - height) / 2, width, height};
}

QRectF spacerSquare(double side) {
    const double edge = 0.6 * side;
    return {(side - edge) / 2, (side - edge) / 2, edge, edge};
}

}  // namespace varomint::dockItemIconGeometry
