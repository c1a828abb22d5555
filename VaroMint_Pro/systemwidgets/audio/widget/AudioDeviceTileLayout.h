#pragma once

#include "VaroMint_Pro/settings/SystemTextStyle.h"

#include <QSizeF>

namespace varomint {

// The audio device tile's arrangement for its size and the dock's orientation: only the symbol
// on a square-ish tile; on an elongated one the symbol beside (or, in a vertical dock, above) the
// device's name and "Output". Sizes are fractions of the tile's smaller side.
struct AudioDeviceTileLayout {
    static constexpr double kElongation = 1.5;
    static constexpr double kCompactSymbol = 0.55;
    static constexpr double kIcon = 0.45;
    static constexpr double kVerticalSpacing = 0.08;
    static constexpr double kHorizontalSpacing = 0.1;
    static constexpr double kTextSpacing = 1;

    bool isElongated = false;
    bool isVertical = false;
    double m = 0;  // the smaller side
    // The symbol's square: the compact symbol, or the icon beside the texts.
    double symbolSide = 0;
    double spacing = 0;  // between the icon and the texts
    double labelMaxWidth = 0;
    SystemTextStyle labelStyle = SystemTextStyle::caption1;

    static AudioDeviceTileLayout forSize(QSizeF size, bool isVertical);
};

}  // namespace varomint
