#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelEvent.h"

namespace varomint {

// Which scroll events belong to a view at one dock edge: a trackpad gesture whose first
// movement runs across the edge (until it ends, then its momentum until that ends), a wheel
// turn across the edge, or on a side edge with the vertical-wheel fallback any wheel turn that
// moves. A diagonal first movement, or a tie on a wheel, runs along the edge and is not taken.
// A gesture whose first events carry no movement (as Qt begins one) is decided by its first
// movement and taken until then.
class ScrollWheelRule {
public:
    DockPosition position = DockPosition::bottom;
    bool routesVerticalWheelFallback = false;

    bool accepts(const ScrollWheelEvent& event);

private:
    enum class Gesture { none, deciding, owned, refused };

    Gesture gesture_ = Gesture::none;
    // An owned gesture ended: its momentum follows it.
    bool ownedGestureEnded_ = false;
};

}  // namespace varomint
