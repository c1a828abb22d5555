#pragma once

#include <optional>

namespace varomint {

// The mirrored shelf under the dock's icons: its opacity, the gap below the icons and the floor
// line, in points.
struct MagnificationLayerReflection {
    double opacity = 0;
    double gap = 0;
    double floor = 0;

    bool operator==(const MagnificationLayerReflection&) const = default;
};

// The shelf a dock of `iconSize` points mirrors its icons on, none without the reflective shelf.
std::optional<MagnificationLayerReflection> dockIconReflection(bool reflectiveShelf, double iconSize);

// How far that shelf reaches beyond the icons' band: its floor, 0 without the reflective shelf.
double dockIconReflectionDepth(bool reflectiveShelf, double iconSize);

}  // namespace varomint
