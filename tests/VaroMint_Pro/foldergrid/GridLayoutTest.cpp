#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGrid.h"
#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGridMetrics.h"
#include "VaroMint_Pro/folders/grid/DockItemGridPanel.h"

#include <gtest/gtest.h>

#include <optional>

namespace varomint {
namespace {

const AdaptiveDockItemGridMetrics kPanel = DockItemGridPanel::metrics(40);

TEST(GridLayoutTest, PanelMetricsFollowTheIconSize) {
    EXPECT_EQ(kPanel, (AdaptiveDockItemGridMetrics{64, 60, 4, 8, 10, 8}));
    EXPECT_EQ(DockItemGridPanel::metrics(56), (AdaptiveDockItemGridMetrics{80, 76, 4, 8, 10, 8}));
}

struct CountCase {
    int items;
    int columns;
    int rows;
    double width;
    bool scrolls;
};

TEST(GridLayoutTest, ColumnsRowsAndWidthFollowTheItemCount) {
    const CountCase cases[] = {
        {-3, 1, 1, 80, false},  {0, 1, 1, 80, false},    {1, 1, 1, 80, false},   {2, 2, 1, 148, false},
        {8, 8, 1, 556, false},  {9, 3, 3, 216, false},   {10, 4, 3, 284, false}, {17, 5, 4, 352, false},
        {49, 7, 7, 488, false}, {65, 8, 9, 556, false},  {70, 8, 9, 556, false}, {80, 8, 10, 556, false},
        {81, 8, 11, 556, true}, {10000, 8, 1250, 556, true},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.items);
        EXPECT_EQ(kPanel.columnCount(c.items), c.columns);
        EXPECT_EQ(kPanel.rowCount(c.items), c.rows);
        EXPECT_DOUBLE_EQ(kPanel.panelWidth(c.items), c.width);
        EXPECT_EQ(kPanel.needsScrolling(c.items), c.scrolls);
    }
}

TEST(GridLayoutTest, OneAllowedColumnKeepsEveryItemInOneColumn) {
    AdaptiveDockItemGridMetrics single = kPanel;
    single.maxColumns = 1;
    for (int n : {0, 1, 2, 9, 100}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(single.columnCount(n), 1);
        EXPECT_EQ(single.rowCount(n), std::max(n, 1));
    }
}

TEST(GridLayoutTest, ViewportAndCellPlacesComeFromTheMetricsAlone) {
    // 81 items scroll in a viewport of 8 columns by 10 rows.
    EXPECT_DOUBLE_EQ(kPanel.viewportHeight(), 2 * 8 + 10 * 60 + 9 * 4);
    EXPECT_EQ(kPanel.cellRect(0, 81), QRectF(8, 8, 64, 60));
    EXPECT_EQ(kPanel.cellRect(9, 81), QRectF(8 + 68, 8 + 64, 64, 60));
    // The last row of 10 items (4 columns) starts at the leading edge.
    EXPECT_EQ(kPanel.cellRect(8, 10), QRectF(8, 8 + 2 * 64, 64, 60));
    EXPECT_DOUBLE_EQ(kPanel.contentHeight(0), 76);
}

struct LimitCase {
    std::optional<double> limit;
    int visibleRows;
};

TEST(GridLayoutTest, ThePanelHeightLimitCutsTheVisibleRowsToAtLeastOne) {
    const LimitCase cases[] = {
        {std::nullopt, 10}, {2000, 10}, {500, 6}, {160, 1}, {100, 1}, {0, 1}, {-500, 1}, {1e300, 10},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.limit.value_or(-1));
        const AdaptiveDockItemGridMetrics m = AdaptiveDockItemGrid::effectiveMetrics(kPanel, c.limit);
        EXPECT_EQ(m.maxVisibleRows, c.visibleRows);
        // Only the visible rows change.
        AdaptiveDockItemGridMetrics same = m;
        same.maxVisibleRows = kPanel.maxVisibleRows;
        EXPECT_EQ(same, kPanel);
    }
}

TEST(GridLayoutTest, UnderA500PointLimit49ItemsScrollInASixRowViewport) {
    const AdaptiveDockItemGridMetrics m = AdaptiveDockItemGrid::effectiveMetrics(kPanel, 500);
    EXPECT_EQ(m.columnCount(49), 7);
    EXPECT_EQ(m.rowCount(49), 7);
    EXPECT_TRUE(m.needsScrolling(49));
    EXPECT_DOUBLE_EQ(m.panelWidth(49), 488);
    EXPECT_DOUBLE_EQ(m.viewportHeight(), 396);
}

}  // namespace
}  // namespace varomint
