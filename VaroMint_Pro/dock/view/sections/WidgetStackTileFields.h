#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/SlotRegion.h"
#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"

#include <QPointer>

#include <optional>

namespace varomint {

struct DockSettings;

// What the dock hands a widget stack tile: the stack (read and written through its binding),
// the place it stands in and the settings it draws with. The tile itself is the widgets'.
struct WidgetStackTileFields {
    static constexpr double kPixelsPerItem = 35;
    static constexpr double kCardPadding = 3;

    WidgetStackConfig stack;
    double iconSize = 48;
    DockPosition dockPosition = DockPosition::bottom;
    bool indicatorOnLeadingEdge = false;
    double dockBackgroundRadius = 0;
    bool sizeBarsInsideDockContainer = false;
    bool keepMagnificationWithPanels = false;
    WidgetStackSettings settings;
    QPointer<MagnificationCoordinator> magnificationCoordinator;  // none while magnification is off
    double tileScale = 1;  // how large the dock's magnification draws a tile at most
    SlotRegion magnificationRegion = SlotRegion::content;
    bool magnifies = true;
    // Only a stack of the center row keeps drops off itself through the row's exclusion store.
    bool usesRowDropExclusion = false;
    double pixelsPerItem = kPixelsPerItem;
    double cardPadding = kCardPadding;

    // None for a stack other than the dock-end trash while widgets are hidden.
    static std::optional<WidgetStackTileFields> make(const WidgetStackConfig& stack, SlotRegion region,
                                                     double iconSize, DockPosition edge, const DockSettings& settings,
                                                     bool widgetMagnificationApplies,
                                                     MagnificationCoordinator* coordinator);
};

}  // namespace varomint
