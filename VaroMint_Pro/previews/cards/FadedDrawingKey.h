#pragma once

#include "VaroMint_Pro/ui/ColorScheme.h"

namespace varomint {

// What the kept drawing of a card element that fades depends on besides its fixed content: the
// opacity it is drawn at (its parts overlap, so it is drawn faded, not copied faded) and the
// colour scheme.
struct FadedDrawingKey {
    double opacity = 1;
    ColorScheme scheme = ColorScheme::light;

    bool operator==(const FadedDrawingKey&) const = default;
};

}  // namespace varomint
