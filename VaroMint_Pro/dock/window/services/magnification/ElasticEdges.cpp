#include "VaroMint_Pro/dock/window/services/magnification/ElasticEdges.h"

namespace varomint {

bool ElasticEdges::publishAndApply(bool publish, ElasticEdgeValues& published) {
    const bool rewrite = publish && smoothing_.needsPublishing(published);
    if (rewrite) published = smoothing_.values();
    // The hosts get the exact values every frame, through their layers only.
    applyToHosts(false);
    return rewrite;
}

void ElasticEdges::applyToHosts(bool animated) {
    const ElasticEdgeValues& v = smoothing_.values();
    hosts_.applyStretch(animated, v.leadingExpansion, v.trailingExpansion);
    hosts_.applyNudge(animated, v.leadingExpansion, v.trailingExpansion);
}

}  // namespace varomint
