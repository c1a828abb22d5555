#include "VaroMint_Pro/dock/groups/AppGroupFanOutLayout.h"

#include <algorithm>
#include <cmath>

namespace varomint {

AppGroupFanOutLayout AppGroupFanOutLayout::of(qsizetype members, double cellSize, double spacing) {
    AppGroupFanOutLayout l;
    const qsizetype n = std::max<qsizetype>(members, 0);
    if (n == 0)
        l.columns = 1;
    else if (n <= kMaxColumns)
        l.columns = int(n);
    else
        l.columns = std::clamp(int(std::ceil(std::sqrt(double(n)))), 2, kMaxColumns);
    l.rows = int((n + l.columns - 1) / l.columns);
    l.visibleRows = std::min(l.rows, kMaxVisibleRows);
    l.gridWidth = l.columns * cellSize + (l.columns - 1) * spacing + 2 * kContentInset;
    l.panelWidth = l.gridWidth + kPanelAllowance;
    l.panelMaxWidth = std::max(l.panelWidth, kSmallestMaxWidth);
    l.titleSpacing = std::clamp(spacing, 6.0, 8.0);
    return l;
}

double AppGroupFanOutLayout::memberIconSize(bool isApplication, double cellSize) {
    return isApplication ? cellSize : std::min(cellSize, kNonAppIconCap);
}

}  // namespace varomint
