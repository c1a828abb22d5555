#pragma once

namespace varomint {

// Whether content lies beyond the leading end (left or top) and the trailing end (right or
// bottom) of a footer zone strip.
struct FooterZoneScrollEdges {
    bool canScrollLeading = false;
    bool canScrollTrailing = false;
    bool operator==(const FooterZoneScrollEdges&) const = default;
};

}  // namespace varomint
