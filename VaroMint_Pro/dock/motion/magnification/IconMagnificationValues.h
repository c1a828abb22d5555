#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

namespace varomint {

// What the magnification hands one tile: uniform scale, nudge along the dock (points, toward the
// trailing end), tilt across the dock (degrees), bounce offset away from the screen edge (points)
// and bounce rotation in the screen plane (degrees), on the dock's edge.
struct IconMagnificationValues {
    double scale = 1;
    double nudge = 0;
    double tilt = 0;
    double bounceOffset = 0;
    double bounceRotation = 0;
    DockPosition dockPosition = DockPosition::bottom;

    bool operator==(const IconMagnificationValues&) const = default;
};

}  // namespace varomint
