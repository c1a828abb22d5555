#pragma once

namespace varomint {

struct DockScrollMetrics;

// How far the dock's scrolling icon row can still scroll at each end, and how far it is pulled
// past an end.
struct DockScrollEdges {
    bool canScrollLeading = false;
    bool canScrollTrailing = false;
    double leadingRemaining = 0;
    double trailingRemaining = 0;
    double leadingOverscroll = 0;
    double trailingOverscroll = 0;

    // The edges of `metrics`. A flag turns on above 2 points and off only at half a point, so
    // `previous` (the edges last reported for the same row) decides between the two; lengths
    // change in coarse steps so most scrolled points report nothing new.
    static DockScrollEdges resolve(const DockScrollMetrics& metrics, const DockScrollEdges& previous);

    bool operator==(const DockScrollEdges&) const = default;
};

}  // namespace varomint
