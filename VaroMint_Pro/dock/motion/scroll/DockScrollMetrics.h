#pragma once

namespace varomint {

// Where the dock's scrolling icon row stands, in points along the dock axis: the content's
// offset (below 0 or past the maximum while pulled beyond an end), the two lengths and the
// visible range in content coordinates.
struct DockScrollMetrics {
    double offset = 0;
    double viewportExtent = 0;
    double contentExtent = 0;
    double visibleLeading = 0;
    double visibleTrailing = 0;

    // The metrics of a row scrolled to `offset`, its visible range following the offset.
    static DockScrollMetrics forOffset(double offset, double viewportExtent, double contentExtent) {
        return {offset, viewportExtent, contentExtent, offset, offset + viewportExtent};
    }

    double maximumOffset() const { return contentExtent - viewportExtent; }
    // Half a point of overflow is layout noise, not something to scroll.
    bool isScrollable() const { return maximumOffset() > 0.5; }
    // The offset within 0 … maximum, 0 for a row that does not scroll.
    double clampedOffset() const;
    bool isAtLeadingEdge() const;
    bool isAtTrailingEdge() const;
    // Both rest at the same end of a scrollable row.
    static bool isPinnedAtSameEdge(const DockScrollMetrics& first, const DockScrollMetrics& second);

    bool operator==(const DockScrollMetrics&) const = default;
};

}  // namespace varomint
