#pragma once

#include <cstdint>

namespace varomint {

// What the dock's icon row holds, as counts and spacings: the row is
// iconUnitLength() × s + gapsAndFixedLength() long at icon size s.
struct DockContentCounts {
    std::int64_t iconCount = 0;
    std::int64_t spacerCount = 0;
    std::int64_t separatorCount = 0;
    std::int64_t widgetStackCount = 0;
    std::int64_t widgetSlotUnits = 0;
    bool showsSettingsButton = false;
    bool showsProfileButton = false;
    bool compactProfileButton = false;
    bool profileButtonHasCustomIcon = false;
    double iconSpacing = 0;
    double widgetGap = 0;
    double fixedExtraLength = 0;  // twice the row's outer padding plus 10

    // A number of icon sizes.
    double iconUnitLength() const;
    // Points.
    double gapsAndFixedLength() const;
    // The largest whole icon size, from 1 to `configuredIconSize`, whose row fits
    // `availableLength`. A row with no room at all gets the smallest size; an unbounded or
    // unknown length, or content of no units, keeps the configured size.
    double fittedIconSize(double availableLength, double configuredIconSize) const;

    bool operator==(const DockContentCounts&) const = default;
};

}  // namespace varomint
