#include "VaroMint_Pro/dock/view/sections/WidgetStackTileFields.h"

#include "VaroMint_Pro/dock/icons/DockTile.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

namespace varomint {

std::optional<WidgetStackTileFields> WidgetStackTileFields::make(const WidgetStackConfig& stack,
                                                                 SlotRegion region, double iconSize,
                                                                 DockPosition edge, const DockSettings& s,
                                                                 bool widgetMagnificationApplies,
                                                                 MagnificationCoordinator* coordinator) {
    if (!s.showWidgets && stack.id != dockrow::kDefaultTrashStack) return std::nullopt;
    WidgetStackTileFields f;
    f.stack = stack;
    f.iconSize = iconSize;
    f.dockPosition = edge;
    f.dockBackgroundRadius = s.dockBackgroundRadius;
    f.sizeBarsInsideDockContainer = s.sizeBarsInsideDockContainer;
    f.keepMagnificationWithPanels = s.keepMagnificationWithPanels;
    f.settings = s.widgetStackSettings;
    // Unlike application tiles, a stack gets no coordinator while magnification is off.
    f.magnificationCoordinator = s.appearance.enableMagnification ? coordinator : nullptr;
    f.tileScale = DockTile::tileScale(s.appearance.enableMagnification, s.appearance.magnificationScale);
    f.magnificationRegion = region;
    f.magnifies = widgetMagnificationApplies;
    f.usesRowDropExclusion = region == SlotRegion::content;
    return f;
}

}  // namespace varomint
