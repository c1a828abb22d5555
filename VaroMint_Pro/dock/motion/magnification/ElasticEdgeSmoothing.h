#pragma once

#include "VaroMint_Pro/dock/motion/magnification/ElasticEdgeValues.h"

namespace varomint {

// How the smoothed edge values follow their measurement frame by frame: expansions as measured,
// inner occlusions at once when they grow and with a 1/80 s time constant when they shrink;
// near-zero values snap to 0 once their measurement is 0. Publication skips changes of a
// quarter point or less.
struct ElasticEdgeSmoothing {
    static void follow(ElasticEdgeValues& smoothed, const ElasticEdgeValues& raw, double dt);
    // Whether `published` must take the smoothed values.
    static bool needsPublishing(const ElasticEdgeValues& smoothed, const ElasticEdgeValues& published);

    static constexpr double kRate = 80;
    static constexpr double kSnap = 0.25;
};

}  // namespace varomint
