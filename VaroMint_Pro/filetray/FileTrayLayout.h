#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <optional>

namespace varomint {

// Where the file tray strip puts things: equal slots along the dock axis, placeholders after
// the items, the overflow count and the far-end fade. Positions are in the tray's own space,
// whose origin is the outer corner of its padding. Computed from indices alone, so a marquee
// never measures views.
struct FileTrayLayout {
    static constexpr double kSlotSpacing = 2;
    static constexpr double kTrayContentPadding = 4;
    static constexpr qsizetype kMaxRenderedTrayFileCount = 12;
    // The far end fades over this many icon sizes while items overflow.
    static constexpr double kFadeFactor = 1.2;

    qsizetype count = 0;          // items in the tray
    qint64 visibleSlotCount = 0;  // slots shown, items and placeholders
    double slotExtent = 0;        // along the axis
    double iconSize = 0;          // across the axis
    DockPosition dockPosition = DockPosition::bottom;

    bool isVertical() const { return varomint::isVertical(dockPosition); }
    // Items beyond the visible slots; 0 when they fit.
    qint64 overflow() const;
    qint64 placeholderCount() const;
    // Tiles built: at most kMaxRenderedTrayFileCount, whatever the count.
    qsizetype renderedCount() const;
    // The slot at `index` (items first, then placeholders).
    QRectF slotRect(qsizetype index) const;
    // The tray with its padding: iconSize across, the slots' length along.
    QSizeF size() const;
    // The far end's fade length; 0 unless items overflow.
    double trailingFadeDistance() const;
    // "+N" for the overflow; empty when nothing overflows.
    QString overflowBadgeText() const;

    // The rectangle spanned by the two points; none unless both are given.
    static std::optional<QRectF> marqueeRect(std::optional<QPointF> origin, std::optional<QPointF> current);
    // The ids, of all items in tray order, whose slot meets `marquee`.
    QSet<QUuid> idsInMarquee(const QRectF& marquee, const QList<QUuid>& ids) const;
};

}  // namespace varomint
