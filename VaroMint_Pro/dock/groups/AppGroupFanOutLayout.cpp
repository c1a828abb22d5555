#include "VaroMint_Pro/dock/groups/AppGroupFanOutLayout.h"

#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGridMetrics.h"

#include <algorithm>
#include <limits>

namespace varomint {

AppGroupFanOutLayout AppGroupFanOutLayout::of(qsizetype members, double cellSize, double spacing) {
    AppGroupFanOutLayout l;
    const int n = int(std::clamp<qsizetype>(members, 0, std::numeric_limits<int>::max()));
    // The dock item grid's column rule and width, with the group's own metrics.
    const AdaptiveDockItemGridMetrics grid{cellSize, cellSize, spacing, kMaxColumns, kMaxVisibleRows, kContentInset};
    l.columns = grid.columnCount(n);
    l.rows = n == 0 ? 0 : grid.rowCount(n);
    l.visibleRows = std::min(l.rows, kMaxVisibleRows);
    l.gridWidth = grid.panelWidth(n);
    l.panelWidth = l.gridWidth + kPanelAllowance;
    l.panelMaxWidth = std::max(l.panelWidth, kSmallestMaxWidth);
    l.titleSpacing = std::clamp(spacing, 6.0, 8.0);
    return l;
}

double AppGroupFanOutLayout::memberIconSize(bool isApplication, double cellSize) {
    return isApplication ? cellSize : std::min(cellSize, kNonAppIconCap);
}

}  // namespace varomint
