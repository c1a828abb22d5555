#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <optional>

namespace varomint {

// The side of a zone boundary: the end of the leading zone or the start of the trailing zone.
enum class DockZoneEdge { leading, trailing };

inline constexpr QLatin1StringView kDockZoneEdgeLeading{"leading"};
inline constexpr QLatin1StringView kDockZoneEdgeTrailing{"trailing"};

constexpr QLatin1StringView rawValue(DockZoneEdge edge) {
    return edge == DockZoneEdge::leading ? kDockZoneEdgeLeading : kDockZoneEdgeTrailing;
}

// Exact, case-sensitive.
inline std::optional<DockZoneEdge> dockZoneEdgeFromRaw(QStringView text) {
    if (text == kDockZoneEdgeLeading) return DockZoneEdge::leading;
    if (text == kDockZoneEdgeTrailing) return DockZoneEdge::trailing;
    return std::nullopt;
}

}  // namespace varomint
