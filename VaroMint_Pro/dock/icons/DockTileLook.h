#pragma once

namespace varomint {

// Everything a tile's drawing is changed by around its content: scale about its centre (press
// and raise), brightness and saturation, overall opacity, and a black drop shadow below it.
struct DockTileLook {
    double scale = 1;
    double brightness = 0;  // added to each colour component
    double saturation = 1;  // 0 is grey
    double opacity = 1;
    double shadowOpacity = 0;
    double shadowRadius = 0;
    double shadowOffsetY = 0;  // downwards

    bool operator==(const DockTileLook&) const = default;
};

}  // namespace varomint
