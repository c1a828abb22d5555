#pragma once

namespace varomint {

// A stretch of the dock axis, in the coordinates slots measure their centres in.
struct AxisSpan {
    double min = 0;
    double max = 0;

    bool contains(double x) const { return min <= x && x <= max; }
    bool operator==(const AxisSpan&) const = default;
};

}  // namespace varomint
