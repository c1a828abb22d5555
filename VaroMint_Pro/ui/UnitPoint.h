#pragma once

namespace varomint {

// A point in a view's unit square: x from the leading edge, y from the top (y grows downward).
struct UnitPoint {
    double x = 0.5;
    double y = 0.5;

    constexpr bool operator==(const UnitPoint&) const = default;

    static constexpr UnitPoint center() { return {0.5, 0.5}; }
    static constexpr UnitPoint top() { return {0.5, 0}; }
    static constexpr UnitPoint bottom() { return {0.5, 1}; }
    static constexpr UnitPoint leading() { return {0, 0.5}; }
    static constexpr UnitPoint trailing() { return {1, 0.5}; }
};

}  // namespace varomint
