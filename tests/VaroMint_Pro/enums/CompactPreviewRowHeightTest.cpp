#include "EnumTestSupport.h"

#include "VaroMint_Pro/settings/CompactPreviewRowHeight.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace varomint;
using Text = PreviewCompactTextSize;
using Item = PreviewCompactItemSize;

namespace {

// Fonts of whole line heights, each a distinct power of two times 100, so that a row height
// tells which styles its lines used. Any other style fails the test.
PreferredFontMetrics markerFonts() {
    return [](SystemTextStyle style) {
        static const QMap<SystemTextStyle, double> heights{
            {SystemTextStyle::caption2, 100}, {SystemTextStyle::caption1, 200},
            {SystemTextStyle::callout, 400},  {SystemTextStyle::body, 800},
            {SystemTextStyle::headline, 1600}, {SystemTextStyle::title3, 3200},
        };
        if (!heights.contains(style)) ADD_FAILURE() << "unexpected text style " << int(style);
        return FontLineMetrics{heights.value(style), 0, 0};
    };
}

TEST(CompactPreviewRowHeight, TextSizeAndItemSizeChooseTheLineStylesAndMargin) {
    struct Case {
        Text text;
        Item item;
        bool secondLine;
        double height;
    };
    const Case cases[] = {
        // automatic follows the item size
        {Text::automatic, Item::xSmall, false, 200 + 10},               // caption 1
        {Text::automatic, Item::xSmall, true, 200 + 100 + 1 + 10},      // + caption 2
        {Text::automatic, Item::small, true, 400 + 200 + 1 + 12},       // callout, caption 1
        {Text::automatic, Item::medium, true, 800 + 200 + 1 + 16},      // body, caption 1
        {Text::automatic, Item::large, true, 1600 + 400 + 1 + 20},      // headline, callout
        {Text::automatic, Item::xLarge, true, 3200 + 800 + 1 + 24},     // title 3, body
        // an explicit text size keeps the item size's margin only
        {Text::small, Item::large, true, 400 + 200 + 1 + 20},           // callout, caption 1
        {Text::extraSmall, Item::xLarge, true, 200 + 100 + 1 + 24},
        {Text::medium, Item::xSmall, false, 800 + 10},
        {Text::large, Item::small, true, 1600 + 400 + 1 + 12},
        {Text::extraLarge, Item::medium, false, 3200 + 16},
        {Text::extraLarge, Item::xSmall, true, 3200 + 800 + 1 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text) + " " + ::testing::PrintToString(c.item) +
                     (c.secondLine ? " two lines" : " one line"));
        EXPECT_EQ(compactPreviewRowHeight(c.secondLine, c.text, c.item, 0, markerFonts()), c.height);
    }
}

TEST(CompactPreviewRowHeight, TallerIconDecidesTheHeight) {
    EXPECT_EQ(compactPreviewRowHeight(false, Text::automatic, Item::medium, 1000, markerFonts()), 1000 + 16);
    EXPECT_EQ(compactPreviewRowHeight(true, Text::automatic, Item::medium, 1000, markerFonts()), 1001 + 16);
    EXPECT_EQ(compactPreviewRowHeight(true, Text::automatic, Item::medium, 1002, markerFonts()), 1002 + 16);
}

TEST(CompactPreviewRowHeight, EachLineIsRoundedUpOnItsOwn) {
    // body 13.2 rounds to 14, caption 1 11.1 to 12: 14 + 12 + 1, not ceil(13.2 + 11.1 + 1).
    const PreferredFontMetrics fonts = [](SystemTextStyle style) {
        return style == SystemTextStyle::body ? FontLineMetrics{10.5, -2.5, 0.2} : FontLineMetrics{8.6, -2.5, 0};
    };
    EXPECT_EQ(compactPreviewRowHeight(false, Text::medium, Item::medium, 0, fonts), 14 + 16);
    EXPECT_EQ(compactPreviewRowHeight(true, Text::medium, Item::medium, 0, fonts), 14 + 12 + 1 + 16);
}

TEST(FontLineMetrics, LineHeightIsAscenderMinusDescenderPlusLeadingRoundedUp) {
    struct Case {
        FontLineMetrics metrics;
        double lineHeight;
    };
    const Case cases[] = {
        {{10, -3, 0.5}, 14},     // 13.5
        {{12, -3, 0}, 15},       // whole already: no extra point
        {{9.0001, -2, 0}, 12},   // just above a whole point
        {{13.3, -3.4, 0}, 17},   // 16.7
    };
    for (const Case& c : cases) EXPECT_EQ(c.metrics.lineHeight(), c.lineHeight) << c.metrics.ascender;
}

}  // namespace
