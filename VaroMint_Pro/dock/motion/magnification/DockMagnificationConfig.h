#pragma once

#include "VaroMint_Pro/settings/MagnificationStyle.h"

namespace varomint {

// The dock's magnification settings as one value.
struct DockMagnificationConfig {
    double iconSize = 0;  // the effective icon size
    double magnificationScale = 1;
    bool isEnabled = false;
    MagnificationStyle style = MagnificationStyle::scale;

    bool operator==(const DockMagnificationConfig&) const = default;
};

}  // namespace varomint
