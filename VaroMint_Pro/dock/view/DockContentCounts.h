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
    // The smallest size icons shrink to: the smallest ideal size the settings offer. A row that
    // does not fit even then scrolls instead of turning its icons into specks.
    static constexpr double kSmallestIconSize = 24;

    // The largest whole icon size, from the smallest size to `configuredIconSize`, whose row
    // fits `availableLength`. A row with no room at all gets the smallest size (or the
    // configured one, when that is smaller); an unbounded or unknown length, or content of no
    // units, keeps the configured size.
    double fittedIconSize(double availableLength, double configuredIconSize) const;

    bool operator==(const DockContentCounts&) const = default;
};

}  // namespace varomint
