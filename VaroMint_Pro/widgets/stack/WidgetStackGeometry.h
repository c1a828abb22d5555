#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/settingsvalues/WidgetStackSlotSize.h"

#include <QSizeF>
#include <QString>

namespace varomint {

struct ActionButtonConfiguration;

// The sizes of a widget stack tile. Widget content is laid out at a design extent of 48 points
// per slot and scaled to the dock's icon size; slots stand 4 points apart.
struct WidgetStackGeometry {
    static constexpr double kDesignExtent = 48;  // the icon size setting's default
    static constexpr double kSlotGap = 4;
    static constexpr double kCardPadding = 3;

    // (s + 1) x extent + 4 s along the dock, one extent across it (s = 0, 1, 2).
    static QSizeF tileSize(WidgetStackSlotSize slotSize, DockPosition position, double extent);
    // What every widget content is laid out at: the tile size at max(iconSize, 48).
    static QSizeF layoutSize(WidgetStackSlotSize slotSize, DockPosition position, double iconSize);
    // The card's corner radius: 18 % of the layout extent plus the user's extra.
    static double cardCornerRadius(double iconSize, double cardCornerRadiusExtra);
    // A slim quick-actions widget with fewer than three pinned buttons is no longer than its
    // buttons along the dock.
    static bool usesCompactQuickActions(const QString& typeId, const ActionButtonConfiguration& config);
};

}  // namespace varomint
