#pragma once

#include "VaroMint_Pro/settingsvalues/MagnificationStyle.h"

namespace varomint {

struct DockSettings;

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
    // How far magnified icons may reach past the ends of their row; 0 unless icons grow.
    double maximumEndReach() const {
        if (!isEnabled || !(magnificationScale > 1)) return 0;
        return iconSize * 40 / 48 + 0.5 * iconSize * (magnificationScale - 1);
    }

    // The stored settings for icons of `iconSize`.
    static DockMagnificationConfig of(const DockSettings& settings, double iconSize);

    bool operator==(const DockMagnificationConfig&) const = default;
};

}  // namespace varomint
