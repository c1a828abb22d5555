#include "VaroMint_Pro/systemwidgets/quickactions/QuickActionsLayout.h"

#include <gtest/gtest.h>

namespace {

using varomint::QuickActionsLayout;
using Arrangement = QuickActionsLayout::Arrangement;

TEST(QuickActionsLayoutTest, TheColumnsMakeTheCellsNearestToSquareAndTheFewerWinATie) {
    struct Case {
        const char* name;
        qsizetype count;
        double width, height;
        int columns;
    } cases[] = {
        {"two on a tile twice as wide as high stand side by side", 2, 100, 50, 2},
        {"four on a square make two rows of two", 4, 50, 50, 2},
        {"six on a tile three times as wide: 2 x 3 / 5 is nearest to 1", 6, 150, 50, 5},
        {"two on a tall tile stand one above the other", 2, 50, 100, 1},
        {"three on a square make two columns", 3, 50, 50, 2},
        {"two on a square: one column and two both err by ln 2, the fewer win", 2, 50, 50, 1},
        {"a tile of width 0 before layout puts every button in its own column", 3, 0, 50, 3},
        {"a tile of height 0 too", 4, 50, 0, 4},
        {"one button", 1, 100, 50, 1},
        {"no button still has one column", 0, 100, 50, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickActionsLayout::gridColumns(c.count, c.width, c.height), c.columns) << c.name;
}

TEST(QuickActionsLayoutTest, TheCompactLineHoldsAtMostTwoButtonsAndNothingPinnedIsThePlaceholder) {
    EXPECT_EQ(QuickActionsLayout::arrangement(0, true), Arrangement::placeholder);
    EXPECT_EQ(QuickActionsLayout::arrangement(0, false), Arrangement::placeholder);
    EXPECT_EQ(QuickActionsLayout::arrangement(1, true), Arrangement::line);
    EXPECT_EQ(QuickActionsLayout::arrangement(2, true), Arrangement::line);
    EXPECT_EQ(QuickActionsLayout::arrangement(3, true), Arrangement::grid) << "three pinned use the grid";
    EXPECT_EQ(QuickActionsLayout::arrangement(2, false), Arrangement::grid);
}

TEST(QuickActionsLayoutTest, SixButtonsOnAWideTileFillAFirstRowOfFiveAndLeaveTheSecondRowItsColumns) {
    const QList<QRectF> frames = QuickActionsLayout::buttonFrames(6, {150, 50}, false, false, 2);
    ASSERT_EQ(frames.size(), 6);
    const double cell = (150 - 4 * 2) / 5.0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(frames[i].top(), 0) << i;
        EXPECT_DOUBLE_EQ(frames[i].left(), i * (cell + 2)) << i;
        EXPECT_DOUBLE_EQ(frames[i].width(), cell) << i;
    }
    // The sixth keeps the first column's width: the clear cells hold the others' places.
    EXPECT_DOUBLE_EQ(frames[5].left(), 0);
    EXPECT_DOUBLE_EQ(frames[5].top(), 24 + 2);
    EXPECT_DOUBLE_EQ(frames[5].width(), cell);
    EXPECT_DOUBLE_EQ(frames[5].height(), 24);
}

TEST(QuickActionsLayoutTest, TheCompactLineRunsAcrossTheDockInSquares) {
    // A vertical dock: side by side.
    const QList<QRectF> row = QuickActionsLayout::buttonFrames(2, {42, 42}, true, true, 2);
    ASSERT_EQ(row.size(), 2);
    EXPECT_DOUBLE_EQ(row[0].top(), row[1].top());
    EXPECT_LT(row[0].right(), row[1].left());
    EXPECT_DOUBLE_EQ(row[0].width(), 20);
    EXPECT_DOUBLE_EQ(row[0].height(), 20);
    // A horizontal dock: one above the other, centred along the dock.
    const QList<QRectF> column = QuickActionsLayout::buttonFrames(2, {94, 42}, false, true, 2);
    ASSERT_EQ(column.size(), 2);
    EXPECT_DOUBLE_EQ(column[0].left(), column[1].left());
    EXPECT_LT(column[0].bottom(), column[1].top());
    EXPECT_DOUBLE_EQ(column[0].center().x(), 47);
    EXPECT_DOUBLE_EQ(column[0].width(), 20);
    // Only the line's own extent along the dock is needed.
    EXPECT_EQ(QuickActionsLayout::lineExtent(2, {94, 42}, false, 2), QSizeF(20, 42));
    EXPECT_EQ(QuickActionsLayout::lineExtent(2, {42, 94}, true, 2), QSizeF(42, 20));
}

TEST(QuickActionsLayoutTest, TheCornerRadiusAndSymbolScaleFollowTheSmallerSide) {
    EXPECT_DOUBLE_EQ(QuickActionsLayout::cornerRadius({100, 50}), 8);
    EXPECT_DOUBLE_EQ(QuickActionsLayout::cornerRadius({20, 30}), 6) << "at least 6 points";
    EXPECT_TRUE(QuickActionsLayout::usesLargeScale({100, 50}));
    EXPECT_FALSE(QuickActionsLayout::usesLargeScale({100, 49.5}));
}

}  // namespace
