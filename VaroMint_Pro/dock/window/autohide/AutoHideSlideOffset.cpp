#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideOffset.h"

#include <algorithm>

namespace varomint {

QPointF autoHideSlideOffset(DockPosition position, const QRectF& dockFrame, double edgePadding, double iconSize) {
    const double extent = isVertical(position) ? dockFrame.width() : dockFrame.height();
    const double distance = std::max(iconSize, edgePadding + extent + iconSize / 3);
    switch (position) {
    case DockPosition::bottom: return {0, distance};
    case DockPosition::top: return {0, -distance};
    case DockPosition::left: return {-distance, 0};
    case DockPosition::right: return {distance, 0};
    }
    return {};
}

}  // namespace varomint
