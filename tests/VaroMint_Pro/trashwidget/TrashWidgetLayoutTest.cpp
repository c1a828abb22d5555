// The trash tile's arrangement by its proportions along the dock and the trash's state.

#include "VaroMint_Pro/filetray/widgets/TrayWidgetTilePainter.h"
#include "VaroMint_Pro/systemwidgets/trash/TrashWidgetLayout.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using varomint::TrashWidgetLayout;
using Kind = TrashWidgetLayout::Kind;

TEST(TrashWidgetLayoutTest, TheTilesProportionsChooseTheLayoutWithStrictLimits) {
    struct Case {
        const char* name;
        QSizeF size;
        bool isVertical;
        Kind kind;
        bool status;
    };
    const Case cases[] = {
        {"square-ish in a horizontal dock", {60, 50}, false, Kind::iconOnly, false},
        {"exactly 1.5 wide", {75, 50}, false, Kind::iconOnly, false},
        {"just beyond 1.5 wide", {75.5, 50}, false, Kind::row, false},
        {"exactly 2.5 wide", {125, 50}, false, Kind::row, false},
        {"beyond 2.5 wide", {126, 50}, false, Kind::wideRow, true},
        {"wide tile in a vertical dock", {130, 50}, true, Kind::iconOnly, false},
        {"2 times as high in a vertical dock", {50, 100}, true, Kind::column, false},
        {"2.6 times as high in a vertical dock", {50, 130}, true, Kind::column, true},
        {"tall tile in a horizontal dock", {50, 130}, false, Kind::iconOnly, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TrashWidgetLayout layout = TrashWidgetLayout::make(c.size, c.isVertical, true);
        EXPECT_EQ(layout.kind, c.kind);
        EXPECT_EQ(layout.title.has_value(), c.kind != Kind::iconOnly);
        EXPECT_EQ(layout.status.has_value(), c.status);
        // The vertical column offers the button only with its status line.
        const bool button = c.kind == Kind::row || c.kind == Kind::wideRow || (c.kind == Kind::column && c.status);
        EXPECT_EQ(layout.showsButton, button);
        EXPECT_DOUBLE_EQ(layout.iconSide(), 0.85 * std::min(c.size.width(), c.size.height()));
    }
}

TEST(TrashWidgetLayoutTest, AnEmptyTrashShowsNoButtonInAnyLayoutAndItsStatusSaysEmpty) {
    for (const auto& [size, vertical] : {std::pair{QSizeF(60, 50), false}, std::pair{QSizeF(100, 50), false},
                                         std::pair{QSizeF(140, 50), false}, std::pair{QSizeF(50, 100), true},
                                         std::pair{QSizeF(50, 140), true}}) {
        const TrashWidgetLayout layout = TrashWidgetLayout::make(size, vertical, false);
        EXPECT_FALSE(layout.showsButton) << size.width() << "x" << size.height();
        if (layout.status) {
            EXPECT_EQ(layout.status->text, "Empty");
        }
    }
    EXPECT_EQ(TrashWidgetLayout::make({140, 50}, false, true).status->text, "Contains items");
}

TEST(TrashWidgetLayoutTest, TextsTakeTheirStylesByLayout) {
    using varomint::SystemTextStyle;
    using varomint::TrayWidgetTone;
    const TrashWidgetLayout column = TrashWidgetLayout::make({50, 140}, true, true);
    EXPECT_EQ(column.title->text, "Trash");
    EXPECT_EQ(column.title->style, SystemTextStyle::caption2);
    EXPECT_EQ(column.title->weight, QFont::Medium);
    EXPECT_EQ(column.title->tone, TrayWidgetTone::secondary);
    EXPECT_EQ(column.status->tone, TrayWidgetTone::tertiary);
    EXPECT_DOUBLE_EQ(column.status->minimumScale, 0.7);
    EXPECT_DOUBLE_EQ(column.spacing, 0.08 * 50);
    EXPECT_DOUBLE_EQ(column.horizontalPadding, 4);

    const TrashWidgetLayout row = TrashWidgetLayout::make({100, 50}, false, true);
    EXPECT_EQ(row.title->style, SystemTextStyle::subheadline);
    EXPECT_EQ(row.title->weight, QFont::DemiBold);
    EXPECT_EQ(row.title->tone, TrayWidgetTone::primary);
    EXPECT_DOUBLE_EQ(row.spacing, 0.1 * 50);
    EXPECT_DOUBLE_EQ(row.horizontalPadding, 0);

    const TrashWidgetLayout wide = TrashWidgetLayout::make({160, 50}, false, true);
    EXPECT_EQ(wide.status->style, SystemTextStyle::caption2);
    EXPECT_EQ(wide.status->tone, TrayWidgetTone::secondary);
    EXPECT_DOUBLE_EQ(wide.horizontalPadding, 12);
}

TEST(TrashWidgetLayoutTest, EveryPieceLiesInsideTheTileWithoutOverlapping) {
    const QSizeF button(44, 18);
    for (const auto& [size, vertical] : {std::pair{QSizeF(100, 50), false}, std::pair{QSizeF(160, 50), false},
                                         std::pair{QSizeF(56, 150), true}}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const TrashWidgetLayout layout = TrashWidgetLayout::make(size, vertical, true);
        const TrashWidgetLayout::Placement placed = layout.place(button);
        const QRectF tile(QPointF(), size);
        QList<QRectF> pieces{placed.icon, placed.title, placed.button};
        if (layout.status) pieces.append(placed.status);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            EXPECT_TRUE(tile.adjusted(-0.01, -0.01, 0.01, 0.01).contains(pieces[i])) << i;
            for (qsizetype j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(pieces[i].intersects(pieces[j])) << i << " and " << j;
        }
        EXPECT_EQ(placed.button.size(), button);
    }
    // The wide row keeps 12 points off each end: the icon at the leading one, the button at the trailing one.
    const TrashWidgetLayout::Placement wide = TrashWidgetLayout::make({160, 50}, false, true).place(button);
    EXPECT_DOUBLE_EQ(wide.icon.left(), 12);
    EXPECT_DOUBLE_EQ(wide.button.right(), 160 - 12);
    // Alone, the icon sits in the middle.
    const TrashWidgetLayout::Placement alone = TrashWidgetLayout::make({60, 50}, false, true).place(button);
    EXPECT_EQ(alone.icon.center(), QPointF(30, 25));
    EXPECT_TRUE(alone.button.isEmpty());
}

TEST(TrashWidgetLayoutTest, TheButtonIsOfferedTheSpaceLeftInItsPlace) {
    // A horizontal row offers the column beside the icon below the title.
    const TrashWidgetLayout row = TrashWidgetLayout::make({100, 50}, false, true);
    EXPECT_DOUBLE_EQ(row.buttonSpace().width(), 100 - row.iconSide() - row.spacing);
    EXPECT_LT(row.buttonSpace().height(), 50);
    // A narrow column offers little more than its width less its padding.
    const TrashWidgetLayout column = TrashWidgetLayout::make({30, 90}, true, true);
    EXPECT_DOUBLE_EQ(column.buttonSpace().width(), 30 - 8);
}

// The size a font is drawn at, whether given in pixels or in points.
double textSize(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }

TEST(TrashWidgetLayoutTest, TheColumnsStatusShrinksToSevenTenthsBeforeItIsCutTheTitleDoesNot) {
    using varomint::trayWidgetPaint::lineFont;
    const TrashWidgetLayout column = TrashWidgetLayout::make({50, 140}, true, true);
    const QFont own = column.status->font();
    const double base = textSize(own);
    const double natural = QFontMetricsF(own).horizontalAdvance(column.status->text);
    EXPECT_DOUBLE_EQ(textSize(lineFont(*column.status, natural + 1)), base) << "room enough";
    const QFont shrunk = lineFont(*column.status, natural * 0.85);
    EXPECT_LT(textSize(shrunk), base);
    EXPECT_LE(QFontMetricsF(shrunk).horizontalAdvance(column.status->text), natural * 0.85 + 0.5);
    // No smaller than seven tenths (to the pixel), then cut.
    EXPECT_NEAR(textSize(lineFont(*column.status, 1)), 0.7 * base, 0.5);
    EXPECT_DOUBLE_EQ(textSize(lineFont(*column.title, 1)), textSize(column.title->font()));
}

}  // namespace
