#pragma once

#include "VaroMint_Pro/dock/window/services/magnification/ElasticEdgeMeasure.h"
#include "VaroMint_Pro/dock/window/services/magnification/ElasticEdgeSmoothing.h"
#include "VaroMint_Pro/dock/window/services/magnification/ElasticHosts.h"

namespace varomint {

// The elastic ends of one dock: once per frame the slots are measured, the values smoothed,
// published when they changed visibly, and the stretch and nudge hosts moved. Main thread.
class ElasticEdges {
public:
    struct Gate {
        bool autoHideSliding = false;  // the edges freeze while the dock slides
        bool live = false;             // a content position and no pause
    };

    ElasticHosts& hosts() { return hosts_; }
    const ElasticEdgeValues& smoothed() const { return smoothing_.values(); }
    ElasticEdgeSmoothing& smoothing() { return smoothing_; }

    // One frame. `published` are the values observers see; answers whether they were rewritten.
    template <typename Slots>
    bool update(double dt, bool publish, Gate gate, const Slots& slotRange, const ElasticEdgeMeasure::Setup& setup,
                ElasticEdgeValues& published);

    // The hosts follow the current smoothed values.
    void applyToHosts(bool animated);

private:
    bool publishAndApply(bool publish, ElasticEdgeValues& published);

    ElasticEdgeSmoothing smoothing_;
    ElasticHosts hosts_;
};

template <typename Slots>
bool ElasticEdges::update(double dt, bool publish, Gate gate, const Slots& slotRange,
                          const ElasticEdgeMeasure::Setup& setup, ElasticEdgeValues& published) {
    if (gate.autoHideSliding) return false;
    if (!gate.live && ElasticEdgeSmoothing::isNearRest(published) && ElasticEdgeSmoothing::isNearRest(smoothed()))
        return false;
    smoothing_.follow(ElasticEdgeMeasure::measure(slotRange, setup, gate.live), dt);
    return publishAndApply(publish, published);
}

}  // namespace varomint
