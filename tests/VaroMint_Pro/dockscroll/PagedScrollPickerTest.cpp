#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/window/services/scroll/PagedScrollPicker.h"
#include "VaroMint_Pro/dock/window/services/scroll/PagedScrollState.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

TEST(PagedScrollPickerTest, HighlightsTheRowPagingPointsAtOnlyWhilePaging) {
    platform::test::SimScope sim;
    PagedScrollState state{[](HapticIntensity) {}, [] { return 1.0; }};
    const QList<PagedDockControlItem> items = {{"work", "briefcase", "Work", {}},
                                               {"play", "gamecontroller", "Play", {}},
                                               {"work", "house", "Home", {}}};
    for (const auto& row : PagedScrollPicker::rows(items, state)) EXPECT_FALSE(row.selected) << "not paging";
    state.beginPaging(1, 3);
    auto rows = PagedScrollPicker::rows(items, state);
    EXPECT_TRUE(rows[1].selected);
    EXPECT_FALSE(rows[0].selected);
    state.selectWrapping(2);
    rows = PagedScrollPicker::rows(items, state);
    EXPECT_EQ(rows[2].index, 0) << "a repeated id takes the first one's index";
    EXPECT_FALSE(rows[2].selected);
    state.selectWrapping(0);
    rows = PagedScrollPicker::rows(items, state);
    EXPECT_TRUE(rows[0].selected);
    EXPECT_TRUE(rows[2].selected) << "and its highlight";
}

TEST(PagedScrollPickerTest, TheHighlightsCornersFollowThePanelsDownToSix) {
    EXPECT_EQ(PagedScrollPicker::selectedCornerRadius(22), 12);
    EXPECT_EQ(PagedScrollPicker::selectedCornerRadius(14), 6);
    EXPECT_EQ(PagedScrollPicker::selectedCornerRadius(3), 6);
}

}  // namespace
}  // namespace varomint
