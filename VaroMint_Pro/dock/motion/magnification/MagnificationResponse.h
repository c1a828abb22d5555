#pragma once

#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayout.h"
#include "VaroMint_Pro/dock/motion/magnification/MergedHoverSpan.h"

#include <span>
#include <vector>

namespace varomint {

// The response law: a pointer position along the dock becomes every slot's target scale, nudge
// and tilt, the nearest slot and, in the wave style, the slots' wave phases. The buffers are kept
// between computations so that a steady pointer allocates nothing.
class MagnificationResponse {
public:
    struct Grower {
        double center = 0;
        double halfGrowth = 0;
    };

    // False when the pointer rests on a slot that does not magnify: everything goes to rest.
    bool compute(const MagnificationLayout& layout, std::span<const MergedHoverSpan> hoverSpans, double x);

    std::vector<double> scales;
    std::vector<double> tilts;
    std::vector<double> nudges;
    std::vector<Grower> growers;
    // Wave phase per slot in reach; `hasPhase` false keeps the slot's previous phase.
    std::vector<double> phases;
    std::vector<char> hasPhase;
    int nearest = -1;

private:
    std::vector<double> plateau_;
};

}  // namespace varomint
