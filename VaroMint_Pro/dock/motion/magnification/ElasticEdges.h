#pragma once

#include "VaroMint_Pro/dock/motion/magnification/ElasticEdgeMeasure.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticEdgeSmoothing.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticHosts.h"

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

    // One frame on `smoothed`; `published` are the values observers see. Answers whether they
    // were rewritten.
    template <typename Slots>
    bool update(double dt, bool publish, Gate gate, const Slots& slotRange, const ElasticEdgeMeasure::Setup& setup,
                ElasticEdgeValues& smoothed, ElasticEdgeValues& published);

    // The hosts take `values`' expansions.
    void applyToHosts(const ElasticEdgeValues& values, bool animated);

    static constexpr double kRestLimit = ElasticEdgeSmoothing::kSnap;

private:
    bool publishAndApply(bool publish, const ElasticEdgeValues& smoothed, ElasticEdgeValues& published);

    ElasticHosts hosts_;
};

template <typename Slots>
bool ElasticEdges::update(double dt, bool publish, Gate gate, const Slots& slotRange,
                          const ElasticEdgeMeasure::Setup& setup, ElasticEdgeValues& smoothed,
                          ElasticEdgeValues& published) {
    if (gate.autoHideSliding) return false;
    if (!gate.live && published.allWithin(kRestLimit) && smoothed.allWithin(kRestLimit)) return false;
    ElasticEdgeSmoothing::follow(smoothed, ElasticEdgeMeasure::measure(slotRange, setup, gate.live), dt);
    return publishAndApply(publish, smoothed, published);
}

}  // namespace varomint
