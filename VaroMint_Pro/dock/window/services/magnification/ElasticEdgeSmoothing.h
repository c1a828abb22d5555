#pragma once

#include "VaroMint_Pro/dock/window/services/magnification/ElasticEdgeValues.h"

namespace varomint {

// Follows the measured edge values frame by frame: expansions as measured, inner occlusions at
// once when they grow and with a 1/80 s time constant when they shrink; near-zero values snap to
// 0 once their measurement is 0. Publication skips changes of a quarter point or less.
class ElasticEdgeSmoothing {
public:
    const ElasticEdgeValues& values() const { return smoothed_; }
    void follow(const ElasticEdgeValues& raw, double dt);
    void reset() { smoothed_ = {}; }
    // Keeps only the values larger than the snap threshold.
    void dropSmallValues();
    // All four are close enough to 0 to count as at rest.
    static bool isNearRest(const ElasticEdgeValues& values);
    // Whether `published` must take the smoothed values.
    bool needsPublishing(const ElasticEdgeValues& published) const;

    static constexpr double kRate = 80;
    static constexpr double kSnap = 0.25;

private:
    ElasticEdgeValues smoothed_;
};

}  // namespace varomint
