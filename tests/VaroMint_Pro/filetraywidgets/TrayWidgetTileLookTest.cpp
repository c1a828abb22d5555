// What the tray's widget tiles show for their size, orientation and the tray's count, and where
// the pieces go.

#include "VaroMint_Pro/filetray/widgets/AirDropWidgetContent.h"
#include "VaroMint_Pro/filetray/widgets/FileTrayWidgetContent.h"
#include "VaroMint_Pro/filetray/widgets/TrayWidgetTileLook.h"

#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using namespace varomint;
using Layout = TrayWidgetTileShape::Layout;

QStringList textsOf(const TrayWidgetTileLook& look) {
    QStringList texts;
    for (const TrayWidgetText& text : look.texts) texts.append(text.text);
    return texts;
}

TEST(TrayWidgetTileShapeTest, LengthAlongTheStackDecidesTheLayout) {
    struct Case {
        QSizeF size;
        bool isVertical;
        Layout layout;
        bool veryLong;
    };
    const Case cases[] = {
        {{40, 40}, false, Layout::compact, false},
        {{60, 40}, false, Layout::compact, false},  // exactly 1.5 times is not elongated
        {{61, 40}, false, Layout::stackedHorizontal, false},
        {{100, 40}, false, Layout::stackedHorizontal, false},  // exactly 2.5 times is not very long
        {{101, 40}, false, Layout::stackedHorizontal, true},
        {{100, 40}, true, Layout::compact, false},  // long across a vertical stack counts for nothing
        {{40, 100}, true, Layout::stackedVertical, false},
        {{40, 150}, true, Layout::stackedVertical, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << (c.isVertical ? " v" : " h"));
        const TrayWidgetTileShape shape{c.size, c.isVertical};
        EXPECT_EQ(shape.layout(), c.layout);
        EXPECT_EQ(shape.isVeryLong(), c.veryLong);
        EXPECT_DOUBLE_EQ(shape.symbolSide(), 0.55 * 40);
    }
}

TEST(FileTrayWidgetLookTest, TheTileShowsWhatItsLengthAndTheTrayAllow) {
    platform::test::SimScope sim;
    struct Case {
        const char* name;
        QSizeF size;
        bool isVertical;
        qint64 count;
        QString symbol;
        QStringList texts;
        double padding;
        std::optional<TrayWidgetIconRow> iconRow;
    };
    const Case cases[] = {
        {"square, empty", {40, 40}, false, 0, "tray", {}, 0, {}},
        {"square, full", {40, 40}, true, 3, "tray.full", {}, 0, {}},
        {"horizontal 100x40, empty", {100, 40}, false, 0, "tray", {"File Tray"}, 0, {}},
        {"horizontal 100x40, two files", {100, 40}, false, 2, "tray.full", {"File Tray", "2 files"}, 0, {}},
        {"horizontal 150x40, five files", {150, 40}, false, 5, "tray.full", {"File Tray", "5 files"}, 12,
         TrayWidgetIconRow{.iconCount = 3, .iconSide = 20, .rest = 2, .trailing = true}},
        {"horizontal 150x40, empty", {150, 40}, false, 0, "tray", {"File Tray", "Drop files here"}, 12, {}},
        {"vertical 40x100, four files", {40, 100}, true, 4, "tray.full", {"File Tray"}, 4, {}},
        {"vertical 40x150, one file", {40, 150}, true, 1, "tray.full", {"File Tray", "1 files"}, 4,
         TrayWidgetIconRow{.iconCount = 1, .iconSide = 14, .rest = 0}},
        {"vertical 40x150, nine files", {40, 150}, true, 9, "tray.full", {"File Tray", "9 files"}, 4,
         TrayWidgetIconRow{.iconCount = 2, .iconSide = 14, .rest = 7}},
        {"vertical 40x150, empty", {40, 150}, true, 0, "tray", {"File Tray", "Drop files here"}, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrayWidgetTileLook look = FileTrayWidgetContent::look({c.size, c.isVertical}, c.count);
        EXPECT_EQ(look.symbol, c.symbol);
        EXPECT_EQ(textsOf(look), c.texts);
        EXPECT_DOUBLE_EQ(look.horizontalPadding, c.padding);
        EXPECT_EQ(look.iconRow, c.iconRow);
    }
}

TEST(FileTrayWidgetLookTest, TheVerticalHintWrapsOnTwoLinesAndEachDockGetsItsTextStyles) {
    platform::test::SimScope sim;
    const TrayWidgetTileLook vertical = FileTrayWidgetContent::look({{40, 150}, true}, 0);
    ASSERT_EQ(vertical.texts.size(), 2);
    EXPECT_EQ(vertical.texts[0], (TrayWidgetText{"File Tray", SystemTextStyle::caption2, QFont::Medium, TrayWidgetTone::secondary}));
    EXPECT_EQ(vertical.texts[1].maxLines, 2);
    EXPECT_DOUBLE_EQ(vertical.texts[1].minimumScale, 0.7);
    EXPECT_DOUBLE_EQ(vertical.spacing, 0.08 * 40);

    const TrayWidgetTileLook horizontal = FileTrayWidgetContent::look({{150, 40}, false}, 5);
    ASSERT_EQ(horizontal.texts.size(), 2);
    EXPECT_EQ(horizontal.texts[0],
              (TrayWidgetText{"File Tray", SystemTextStyle::subheadline, QFont::DemiBold, TrayWidgetTone::primary}));
    EXPECT_EQ(horizontal.texts[1].tone, TrayWidgetTone::secondary);
    EXPECT_EQ(horizontal.texts[1].maxLines, 1);
    EXPECT_DOUBLE_EQ(horizontal.spacing, 0.1 * 40);
}

TEST(AirDropWidgetLookTest, TheHintNeedsAVeryLongTile) {
    platform::test::SimScope sim;
    struct Case {
        const char* name;
        QSizeF size;
        bool isVertical;
        QStringList texts;
        SystemTextStyle titleStyle;
    };
    const Case cases[] = {
        {"square", {40, 40}, false, {}, {}},
        {"horizontal 100x40", {100, 40}, false, {"Send to Device"}, SystemTextStyle::subheadline},
        {"horizontal 150x40", {150, 40}, false, {"Send to Device", "Drop files to send"}, SystemTextStyle::subheadline},
        {"vertical 40x100", {40, 100}, true, {"Send to Device"}, SystemTextStyle::caption2},
        {"vertical 40x150", {40, 150}, true, {"Send to Device", "Drop files to send"}, SystemTextStyle::caption2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrayWidgetTileLook look = AirDropWidgetContent::look({c.size, c.isVertical});
        EXPECT_EQ(look.symbol, "antenna.radiowaves.left.and.right");
        EXPECT_EQ(textsOf(look), c.texts);
        EXPECT_DOUBLE_EQ(look.horizontalPadding, c.isVertical && !c.texts.isEmpty() ? 4 : 0);
        EXPECT_FALSE(look.iconRow);
        if (!look.texts.isEmpty()) {
            EXPECT_EQ(look.texts[0].style, c.titleStyle);
        }
    }
    EXPECT_EQ(AirDropWidgetContent::look({{40, 150}, true}).texts[1].maxLines, 2);
}

TEST(TrayWidgetTilePlacementTest, PiecesStayInsideTheTileInStackOrderWithoutOverlapping) {
    platform::test::SimScope sim;
    struct Case {
        const char* name;
        TrayWidgetTileLook look;
        TrayWidgetTileShape shape;
    };
    const Case cases[] = {
        {"square", FileTrayWidgetContent::look({{40, 40}, false}, 3), {{40, 40}, false}},
        {"horizontal, icons trailing", FileTrayWidgetContent::look({{150, 40}, false}, 5), {{150, 40}, false}},
        {"horizontal, centred", FileTrayWidgetContent::look({{100, 40}, false}, 0), {{100, 40}, false}},
        {"vertical, icons below", FileTrayWidgetContent::look({{40, 150}, true}, 9), {{40, 150}, true}},
        {"vertical AirDrop", AirDropWidgetContent::look({{40, 150}, true}), {{40, 150}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF tile(QPointF(), c.shape.size);
        const TrayWidgetTilePlacement p = TrayWidgetTilePlacement::place(c.look, c.shape);
        QList<QRectF> pieces{p.symbol};
        pieces += p.texts;
        pieces += p.icons;
        if (!p.rest.isEmpty()) pieces.append(p.rest);
        ASSERT_EQ(p.texts.size(), c.look.texts.size());
        EXPECT_EQ(p.icons.size(), c.look.iconRow ? c.look.iconRow->iconCount : 0);
        for (const QRectF& piece : pieces) EXPECT_TRUE(tile.adjusted(-0.5, -0.5, 0.5, 0.5).contains(piece)) << piece.x();
        // The row's pieces sit side by side: along a vertical stack only its first one counts.
        const qsizetype stacked = c.shape.layout() == Layout::stackedVertical ? std::min<qsizetype>(pieces.size(), 2 + p.texts.size()) : pieces.size();
        for (qsizetype i = 1; i < stacked; ++i) {
            const QRectF& before = pieces[i - 1];
            const QRectF& after = pieces[i];
            // Along the stack: each piece starts where the one before ends.
            if (c.shape.layout() == Layout::stackedVertical) {
                EXPECT_GE(after.top() + 0.01, before.bottom()) << i;
            } else if (i == 1 || i > p.texts.size()) {
                EXPECT_GE(after.left() + 0.01, before.right()) << i;
            }
        }
    }
    // With icons at the trailing end the stack fills the tile between its paddings.
    const TrayWidgetTilePlacement trailing =
        TrayWidgetTilePlacement::place(FileTrayWidgetContent::look({{150, 40}, false}, 5), {{150, 40}, false});
    EXPECT_DOUBLE_EQ(trailing.symbol.left(), 12);
    EXPECT_NEAR(trailing.rest.right(), 150 - 12, 0.01);
    // Without, it is centred.
    const TrayWidgetTilePlacement centred =
        TrayWidgetTilePlacement::place(FileTrayWidgetContent::look({{100, 40}, false}, 0), {{100, 40}, false});
    EXPECT_NEAR(centred.symbol.left(), 100 - centred.texts[0].right(), 0.01);
}

}  // namespace
