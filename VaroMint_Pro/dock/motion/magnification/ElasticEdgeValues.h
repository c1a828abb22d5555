#pragma once

#include <cmath>

namespace varomint {

// How far the magnified row reaches beyond its unmagnified ends (expansions, positive outward)
// and how far the accessory regions at the ends reach into the content (inner occlusions), in
// points; all 0 at rest.
struct ElasticEdgeValues {
    double leadingExpansion = 0;
    double trailingExpansion = 0;
    double leadingInnerOcclusion = 0;
    double trailingInnerOcclusion = 0;

    bool allWithin(double limit) const {
        return std::abs(leadingExpansion) <= limit && std::abs(trailingExpansion) <= limit &&
               std::abs(leadingInnerOcclusion) <= limit && std::abs(trailingInnerOcclusion) <= limit;
    }
    bool operator==(const ElasticEdgeValues&) const = default;
};

}  // namespace varomint
