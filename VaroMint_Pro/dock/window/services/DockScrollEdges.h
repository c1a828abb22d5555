#pragma once

namespace varomint {

// How far the dock's scrolling icon row can still scroll at each end, and how far it is pulled
// past an end.
struct DockScrollEdges {
    bool canScrollLeading = false;
    bool canScrollTrailing = false;
    double leadingRemaining = 0;
    double trailingRemaining = 0;
    double leadingOverscroll = 0;
    double trailingOverscroll = 0;

    bool operator==(const DockScrollEdges&) const = default;
};

}  // namespace varomint
