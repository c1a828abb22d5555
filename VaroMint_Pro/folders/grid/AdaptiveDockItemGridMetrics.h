#pragma once

#include <QRectF>

#include <optional>

namespace varomint {

// The sizing of a dock item grid: computed from the item count alone, never by measuring cells.
// All lengths in points.
struct AdaptiveDockItemGridMetrics {
    double cellWidth = 0;
    double cellHeight = 0;
    double spacing = 0;  // between columns and between rows
    int maxColumns = 1;
    int maxVisibleRows = 1;  // rows shown before the grid scrolls
    double contentInset = 0;  // around the grid on all four sides

    bool operator==(const AdaptiveDockItemGridMetrics&) const = default;

    // One row up to maxColumns items; beyond, the square root rounded up, at least 2 and at
    // most maxColumns. One column for no items.
    int columnCount(int n) const;
    // At least 1, so no items still take one row.
    int rowCount(int n) const;
    bool needsScrolling(int n) const { return rowCount(n) > maxVisibleRows; }
    // The grid's width with its insets.
    double panelWidth(int n) const;
    // The grid's full height with its insets.
    double contentHeight(int n) const;
    // The height of a viewport showing maxVisibleRows rows.
    double viewportHeight() const;
    // Where the cell at `index` lies in the grid content, rows filled from the leading edge.
    QRectF cellRect(int index, int n) const;

    // maxVisibleRows limited by a panel's content height limit: the rows that fit under the
    // limit once 96 pt of panel chrome and the insets are taken off, at least 1. Without a
    // limit, the metrics as they are. cellHeight + spacing must be positive.
    AdaptiveDockItemGridMetrics limitedTo(std::optional<double> panelMaxContentHeight) const;
};

}  // namespace varomint
