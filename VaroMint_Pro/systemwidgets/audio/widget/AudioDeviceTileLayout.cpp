#include "VaroMint_Pro/systemwidgets/audio/widget/AudioDeviceTileLayout.h"

#include <algorithm>

namespace varomint {

AudioDeviceTileLayout AudioDeviceTileLayout::forSize(QSizeF size, bool isVertical) {
    AudioDeviceTileLayout layout;
    layout.isVertical = isVertical;
    layout.m = std::min(size.width(), size.height());
    layout.isElongated =
        isVertical ? size.height() > kElongation * size.width() : size.width() > kElongation * size.height();
    if (!layout.isElongated) {
        layout.symbolSide = kCompactSymbol * layout.m;
        return layout;
    }
    layout.symbolSide = kIcon * layout.m;
    if (isVertical) {
        layout.spacing = kVerticalSpacing * layout.m;
        layout.labelMaxWidth = size.width() - 0.2 * layout.m;
        layout.labelStyle = SystemTextStyle::caption2;
    } else {
        layout.spacing = kHorizontalSpacing * layout.m;
        // The icon, the spacing and a margin come off the tile's width.
        layout.labelMaxWidth = size.width() - kIcon * layout.m - kHorizontalSpacing * layout.m - 0.15 * layout.m;
        layout.labelStyle = SystemTextStyle::caption1;
    }
    layout.labelMaxWidth = std::max(0.0, layout.labelMaxWidth);
    return layout;
}

}  // namespace varomint
