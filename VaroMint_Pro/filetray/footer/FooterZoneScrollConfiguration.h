#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <optional>

namespace varomint {

// How a row of footer zone tiles is laid out along the dock's edge: horizontally for a bottom or
// top dock, vertically for a left or right one. Every user fills every field.
struct FooterZoneScrollConfiguration {
    DockPosition dockPosition = DockPosition::bottom;
    double iconSize = 48;
    double itemSpacing = 2;
    double contentPadding = 4;
    double featherScale = 1.2;
    bool showsBackground = false;
    // Fixes the strip's size across the dock to iconSize + 2 * contentPadding.
    bool fixesCrossAxis = true;
    // Share of the spare length placed before content that fits (0 leading, 0.5 centred, 1
    // trailing); the measuring strip reads it.
    double leadingSlackFraction = 0;
    // The slot count and slot length of the clipped strip.
    std::optional<int> visibleSlotCount;
    std::optional<double> slotExtentOverride;

    bool operator==(const FooterZoneScrollConfiguration&) const = default;

    bool isVertical() const { return varomint::isVertical(dockPosition); }
    // The main-axis length of one slot of the clipped strip.
    double slotExtent() const { return slotExtentOverride.value_or(iconSize); }
    // The clipped strip's main-axis length; none without a positive slot count.
    std::optional<double> visibleExtent() const;
    // The clipped strip's content length for `itemCount` tiles, padding included.
    double clippedContentLength(int itemCount) const;
    // The strip's size across the dock when it is fixed.
    double crossExtent() const { return iconSize + 2 * contentPadding; }
    // How far a feathered end fades.
    double featherLength() const { return iconSize * featherScale; }
};

// Content overflows its viewport only when it is longer by more than half a point.
constexpr double kFooterZoneOverflowTolerance = 0.5;
constexpr bool footerZoneOverflows(double contentLength, double viewportLength) {
    return contentLength - viewportLength > kFooterZoneOverflowTolerance;
}

}  // namespace varomint
