#include "VaroMint_Pro/settings/CompactPreviewRowHeight.h"

#include <algorithm>
#include <array>

namespace varomint {

namespace {

// Gap between the first and the second line of a row.
constexpr double kSecondLineSpacing = 1;

// The text styles of a row's two lines, by text step (smallest first).
struct LineStyles {
    SystemTextStyle first;
    SystemTextStyle second;
};
constexpr std::array<LineStyles, 5> kLineStylesByStep{{
    {SystemTextStyle::caption1, SystemTextStyle::caption2},
    {SystemTextStyle::callout, SystemTextStyle::caption1},
    {SystemTextStyle::body, SystemTextStyle::caption1},
    {SystemTextStyle::headline, SystemTextStyle::callout},
    {SystemTextStyle::title3, SystemTextStyle::body},
}};

std::size_t itemSizeStep(PreviewCompactItemSize size) {
    switch (size) {
    case PreviewCompactItemSize::xSmall: return 0;
    case PreviewCompactItemSize::small: return 1;
    case PreviewCompactItemSize::medium: return 2;
    case PreviewCompactItemSize::large: return 3;
    case PreviewCompactItemSize::xLarge: return 4;
    }
    return 2;
}

std::size_t textStep(PreviewCompactTextSize textSize, PreviewCompactItemSize itemSize) {
    switch (textSize) {
    case PreviewCompactTextSize::automatic: return itemSizeStep(itemSize);
    case PreviewCompactTextSize::extraSmall: return 0;
    case PreviewCompactTextSize::small: return 1;
    case PreviewCompactTextSize::medium: return 2;
    case PreviewCompactTextSize::large: return 3;
    case PreviewCompactTextSize::extraLarge: return 4;
    }
    return itemSizeStep(itemSize);
}

double verticalMargin(PreviewCompactItemSize size) {
    switch (size) {
    case PreviewCompactItemSize::xSmall: return 10;
    case PreviewCompactItemSize::small: return 12;
    case PreviewCompactItemSize::medium: return 16;
    case PreviewCompactItemSize::large: return 20;
    case PreviewCompactItemSize::xLarge: return 24;
    }
    return 16;
}

}  // namespace

double compactPreviewRowHeight(bool showsSecondLine, PreviewCompactTextSize textSize,
                               PreviewCompactItemSize itemSize, double iconHeight,
                               const PreferredFontMetrics& preferredFont) {
    const LineStyles styles = kLineStylesByStep[textStep(textSize, itemSize)];
    double textHeight = preferredFont(styles.first).lineHeight();
    if (showsSecondLine) textHeight += preferredFont(styles.second).lineHeight() + kSecondLineSpacing;
    return std::max(iconHeight, textHeight) + verticalMargin(itemSize);
}

}  // namespace varomint
