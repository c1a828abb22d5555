#pragma once

#include "VaroMint_Pro/settingsvalues/MagnificationStyle.h"

namespace varomint {

// How far an icon magnified to `scale` sticks out of the dock's base band: its growth, and a wave
// rises 0.35 icon sizes higher.
inline double magnifiedOverflow(double scale, double iconSize, MagnificationStyle style) {
    return (scale - 1) * iconSize + (style == MagnificationStyle::wave ? 0.35 * iconSize : 0);
}

// The dock's magnification settings as one value.
struct DockMagnificationConfig {
    double iconSize = 0;  // the effective icon size
    double magnificationScale = 1;
    bool isEnabled = false;
    MagnificationStyle style = MagnificationStyle::scale;

    // How far a magnified icon can stick out of the dock's base band; 0 while magnification is off.
    double maximumOverflow() const { return isEnabled ? magnifiedOverflow(magnificationScale, iconSize, style) : 0; }

    bool operator==(const DockMagnificationConfig&) const = default;
};

}  // namespace varomint
