#include "VaroMint_Pro/widgets/stack/WidgetStackGeometry.h"

#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"

#include <algorithm>

namespace varomint {

QSizeF WidgetStackGeometry::tileSize(WidgetStackSlotSize slotSize, DockPosition position, double extent) {
    const int s = slotCount(slotSize) - 1;
    const double along = (s + 1) * extent + kSlotGap * s;
    return isVertical(position) ? QSizeF(extent, along) : QSizeF(along, extent);
}

QSizeF WidgetStackGeometry::layoutSize(WidgetStackSlotSize slotSize, DockPosition position, double iconSize) {
    return tileSize(slotSize, position, std::max(iconSize, kDesignExtent));
}

double WidgetStackGeometry::cardCornerRadius(double iconSize, double cardCornerRadiusExtra) {
    return std::max(iconSize, kDesignExtent) * 0.18 + cardCornerRadiusExtra;
}

bool WidgetStackGeometry::usesCompactQuickActions(const QString& typeId, const ActionButtonConfiguration& config) {
    return typeId == u"controlPanelActions" && config.slimLayout && config.priorityButtons().size() < 3;
}

}  // namespace varomint
