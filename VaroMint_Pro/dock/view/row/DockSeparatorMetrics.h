#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QRectF>
#include <QSizeF>

namespace varomint {

// The sizes of the bar between sections of the row. The dock's length count relies on them: a
// separator is 5/24 of an icon along the row from 48 points up; below that the floors hold.
struct DockSeparatorMetrics {
    double thickness = 2;  // the bar across the row direction
    double length = 0;     // the bar along the dock's thickness
    double margin = 4;     // at both ends along the row

    static DockSeparatorMetrics forIconSize(double iconSize);

    double cornerRadius() const { return thickness / 2; }
    // The slot: the bar and its margins along the row, the bar's length across it.
    QSizeF slotSize(DockPosition position) const;
    // The bar centred in a slot of `slotSize(position)` at the origin.
    QRectF barRect(DockPosition position) const;
};

// A spacer is an empty square half an icon a side.
constexpr double dockSpacerSide(double iconSize) { return iconSize * 0.5; }

}  // namespace varomint
