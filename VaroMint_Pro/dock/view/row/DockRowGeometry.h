#pragma once

#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollEdges.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace varomint {

// Where every piece of an assembled row lies, in the row's own coordinates (top-left origin):
// the settings pill at the leading end, then the zone stack (zones a widget gap apart, tiles an
// icon spacing apart, the center row padded at both ends), all centred across the dock, with
// the chin kept free toward the screen edge. A center row longer than the room it is given
// scrolls: its slots keep their places in the content, which starts `scrollOffset` before the
// row's leading end.
struct DockRowGeometry {
    // Between the icon places of a pinned tile that takes several.
    static constexpr double kInlineItemSpacing = 2;

    QSizeF size;
    std::optional<QRectF> settingsPill;
    QRectF magnificationSpace;
    std::optional<QRectF> leadingZone;
    QRectF centerRow;  // the pinned drop area, its padding included
    std::optional<QRectF> trailingZone;
    QList<QRectF> leading;
    QList<QRectF> center;  // in row coordinates, the scroll offset applied
    QList<QRectF> trailing;
    double centerContentLength = 0;  // along the axis, unclipped
    DockScrollEdges scrollEdges;

    // The size of one slot: tiles are icon squares (a pinned tile of several places that many,
    // 2 points apart), a spacer half of one, a stack as many icon slots as it spans 4 points
    // apart, a compact profile button 0.55 of an icon along the row.
    static QSizeF slotSize(const DockRowSlot& slot, const DockRowPlan& plan, bool compactControls);
    // `availableLength`: the room along the axis; none lays the row out at its natural length.
    static DockRowGeometry layOut(const DockRowPlan& plan, bool compactControls,
                                  std::optional<double> availableLength = std::nullopt, double scrollOffset = 0);
};

}  // namespace varomint
