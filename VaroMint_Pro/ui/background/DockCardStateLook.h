#pragma once

#include "VaroMint_Pro/ui/background/DockCardState.h"

namespace varomint {

// One row of the card state table: the opacities of each layer before the caller's opacity
// scale; a hover amount is added only while the tile is hovered.
struct DockCardStateLook {
    enum class Tone { primary, gray, accent };

    Tone fillTone = Tone::primary;
    double fillOpacity = 0;
    double fillHoverOpacity = 0;
    double tintOpacity = 0;
    bool hasTint = true;  // the tint layer exists (it gains the hover amount)
    Tone borderTone = Tone::gray;
    double borderOpacity = 0;
    double accentWashOpacity = 0;

    static constexpr double kTintHoverOpacity = 0.035;

    bool operator==(const DockCardStateLook&) const = default;

    static DockCardStateLook of(DockCardState state);
};

}  // namespace varomint
