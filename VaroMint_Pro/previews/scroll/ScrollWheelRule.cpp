#include "VaroMint_Pro/previews/scroll/ScrollWheelRule.h"

#include <cmath>

namespace varomint {

using Phase = ScrollWheelEvent::Phase;

bool ScrollWheelRule::accepts(const ScrollWheelEvent& e) {
    const bool side = isVertical(position);
    const double x = std::abs(e.scrollingDeltaX), y = std::abs(e.scrollingDeltaY);
    const double primary = side ? x : y;
    const double other = side ? y : x;
    const bool moved = x != 0 || y != 0;
    const auto decide = [&] { gesture_ = !moved ? Gesture::deciding : primary > other ? Gesture::owned : Gesture::refused; };

    if (e.momentumPhase != Phase::none) {
        if (!ownedGestureEnded_) return false;
        if (e.momentumPhase == Phase::ended) ownedGestureEnded_ = false;
        return true;
    }
    switch (e.phase) {
        case Phase::none:
            if (side && routesVerticalWheelFallback) return moved;
            return primary > other;
        case Phase::began:
            ownedGestureEnded_ = false;
            decide();
            break;
        case Phase::mayBegin:
            if (gesture_ == Gesture::none) gesture_ = Gesture::deciding;
            break;
        case Phase::changed:
        case Phase::stationary:
            if (gesture_ == Gesture::deciding && moved) decide();
            break;
        case Phase::ended:
        case Phase::cancelled: {
            const bool owned = gesture_ == Gesture::owned || gesture_ == Gesture::deciding;
            ownedGestureEnded_ = owned;
            gesture_ = Gesture::none;
            return owned;
        }
    }
    return gesture_ == Gesture::owned || gesture_ == Gesture::deciding;
}

}  // namespace varomint
