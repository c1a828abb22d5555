#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

namespace varomint {

// The zone an item stands in; pickers list the three in this order.
enum class DockZonePlacement { leading, center, trailing };

inline constexpr std::array kAllDockZonePlacements{DockZonePlacement::leading, DockZonePlacement::center,
                                                   DockZonePlacement::trailing};

// Also the placement's identifier.
constexpr QLatin1StringView rawValue(DockZonePlacement placement) {
    switch (placement) {
    case DockZonePlacement::leading: return QLatin1StringView("leading");
    case DockZonePlacement::center: return QLatin1StringView("center");
    case DockZonePlacement::trailing: return QLatin1StringView("trailing");
    }
    return {};
}

// Localized title for the zone pickers.
QString displayName(DockZonePlacement placement);

}  // namespace varomint
