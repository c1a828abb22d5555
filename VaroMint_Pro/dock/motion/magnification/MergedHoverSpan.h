#pragma once

namespace varomint {

// A stretch of the dock axis where the pointer may magnify icons. A dead end may be crossed by
// the growth allowance only by its grace.
struct MergedHoverSpan {
    double min = 0;
    double max = 0;
    bool minIsDeadBoundary = false;
    bool maxIsDeadBoundary = false;
    double minDeadGrace = 0;
    double maxDeadGrace = 0;

    bool operator==(const MergedHoverSpan&) const = default;
};

}  // namespace varomint
