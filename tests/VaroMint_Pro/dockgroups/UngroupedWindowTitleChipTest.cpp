#include "VaroMint_Pro/dock/icons/UngroupedWindowTitleChip.h"
#include "VaroMint_Pro/ui/DockAdornmentFontCache.h"

#include <gtest/gtest.h>

namespace {

using varomint::DockPosition;
using varomint::UngroupedWindowTitleChip;

TEST(UngroupedWindowTitleChip, FontSizeFollowsTheIconAndTextSizeWithinItsBounds) {
    const struct {
        double iconSize, textSize, expected;
    } cases[] = {
        {60, 10, 10},   // 0.22 × 60 = 13.2 is larger
        {40, 20, 9},    // 8.8, raised to the smallest
        {200, 30, 18},  // never beyond the largest
        {50, 14, 11},   // 0.22 × 50
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(UngroupedWindowTitleChip::fontSize(c.iconSize, c.textSize), c.expected)
            << c.iconSize << " " << c.textSize;
        const UngroupedWindowTitleChip chip(QStringLiteral("Inbox"), c.iconSize, c.textSize);
        EXPECT_EQ(chip.textFont(), varomint::DockAdornmentFontCache::cachedFont(
                                       varomint::DockAdornmentFontWeight::medium, c.expected));
    }
}

TEST(UngroupedWindowTitleChip, ALongTitleIsCutAtItsEndAndNeverWiderThanTheIcon) {
    const UngroupedWindowTitleChip shortTitle(QStringLiteral("Inbox"), 64, 11);
    EXPECT_EQ(shortTitle.shownText(), QStringLiteral("Inbox"));
    EXPECT_LT(shortTitle.width(), 60);

    const QString title = QStringLiteral("Quarterly report for the board, final draft (3)");
    for (const double iconSize : {40.0, 64.0, 128.0}) {
        const UngroupedWindowTitleChip chip(title, iconSize, 11);
        EXPECT_LE(chip.width(), UngroupedWindowTitleChip::maxWidth(iconSize)) << iconSize;
        EXPECT_TRUE(chip.shownText().endsWith(QChar(0x2026))) << chip.shownText().toStdString();
        EXPECT_TRUE(title.startsWith(chip.shownText().chopped(1))) << chip.shownText().toStdString();
    }
    // One line, whatever the title holds.
    const UngroupedWindowTitleChip twoLines(QStringLiteral("a\nb"), 128, 11);
    EXPECT_FALSE(twoLines.shownText().contains(QLatin1Char('\n')));
    EXPECT_DOUBLE_EQ(UngroupedWindowTitleChip::maxWidth(2), 1);
}

TEST(UngroupedWindowTitleChip, HugsTheTopEdgeOnATopDockAndTheBottomEdgeOtherwise) {
    const QRectF tile(10, 20, 64, 80);
    const QSizeF chip(40, 16);
    const struct {
        DockPosition position;
        double y;
    } cases[] = {
        {DockPosition::top, 21.5},
        {DockPosition::bottom, 82.5},
        {DockPosition::left, 82.5},
        {DockPosition::right, 82.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UngroupedWindowTitleChip::frameIn(tile, chip, c.position), QRectF(QPointF(22, c.y), chip))
            << int(c.position);
}

}  // namespace
