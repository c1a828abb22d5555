#include "VaroMint_Pro/dock/motion/magnification/ElasticEdges.h"

namespace varomint {

bool ElasticEdges::publishAndApply(bool publish, const ElasticEdgeValues& smoothed, ElasticEdgeValues& published) {
    const bool rewrite = publish && ElasticEdgeSmoothing::needsPublishing(smoothed, published);
    if (rewrite) published = smoothed;
    // The hosts get the exact values every frame, through their layers only.
    applyToHosts(smoothed, false);
    return rewrite;
}

void ElasticEdges::applyToHosts(const ElasticEdgeValues& values, bool animated) {
    hosts_.applyStretch(animated, values.leadingExpansion, values.trailingExpansion);
    hosts_.applyNudge(animated, values.leadingExpansion, values.trailingExpansion);
}

}  // namespace varomint
