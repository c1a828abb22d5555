#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"

namespace varomint {

// How the dock draws a tile: its size, the size of its name, the edge it stands on, how it shows
// that its application runs, and whether it magnifies under the pointer and by how much. The
// dock's settings and every tile's inputs carry it whole, so a tile looks as the dock does.
struct DockTileAppearance {
    double iconSize = 48;
    double adornmentTextSize = 11;
    DockPosition dockPosition = DockPosition::bottom;
    RunningAppIndicatorStyle indicatorStyle = RunningAppIndicatorStyle::card;
    bool enableMagnification = false;
    double magnificationScale = 1;

    bool operator==(const DockTileAppearance&) const = default;

    // The same appearance for a tile of `size` on `edge`: where the dock's size or edge on one
    // display differs from the stored ones.
    DockTileAppearance placed(double size, DockPosition edge) const {
        DockTileAppearance tile = *this;
        tile.iconSize = size;
        tile.dockPosition = edge;
        return tile;
    }
};

}  // namespace varomint
