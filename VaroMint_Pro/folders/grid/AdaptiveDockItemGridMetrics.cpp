#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGridMetrics.h"

#include <algorithm>
#include <cmath>

namespace varomint {

int AdaptiveDockItemGridMetrics::columnCount(int n) const {
    if (n <= 0) return 1;
    if (n <= maxColumns) return n;
    const int root = int(std::ceil(std::sqrt(double(n))));
    return std::max(1, std::min(maxColumns, std::max(2, root)));
}

int AdaptiveDockItemGridMetrics::rowCount(int n) const {
    const int columns = columnCount(n);
    return std::max(1, (std::max(n, 0) + columns - 1) / columns);
}

double AdaptiveDockItemGridMetrics::panelWidth(int n) const {
    const int columns = columnCount(n);
    return 2 * contentInset + columns * cellWidth + (columns - 1) * spacing;
}

double AdaptiveDockItemGridMetrics::contentHeight(int n) const {
    const int rows = rowCount(n);
    return 2 * contentInset + rows * cellHeight + (rows - 1) * spacing;
}

double AdaptiveDockItemGridMetrics::viewportHeight() const {
    return 2 * contentInset + maxVisibleRows * cellHeight + (maxVisibleRows - 1) * spacing;
}

QRectF AdaptiveDockItemGridMetrics::cellRect(int index, int n) const {
    const int columns = columnCount(n);
    const int row = index / columns;
    const int column = index % columns;
    return {contentInset + column * (cellWidth + spacing), contentInset + row * (cellHeight + spacing), cellWidth,
            cellHeight};
}

AdaptiveDockItemGridMetrics AdaptiveDockItemGridMetrics::limitedTo(std::optional<double> limit) const {
    if (!limit) return *this;
    AdaptiveDockItemGridMetrics m = *this;
    const double fit = std::trunc((*limit - 96 - 2 * contentInset + spacing) / (cellHeight + spacing));
    // A limit beyond any count of rows leaves the metrics' own limit.
    const int fitting = std::isfinite(fit) ? int(std::clamp(fit, -1.0, double(maxVisibleRows))) : maxVisibleRows;
    m.maxVisibleRows = std::max(1, std::min(maxVisibleRows, fitting));
    return m;
}

}  // namespace varomint
