#pragma once

namespace varomint {

// One panel's scroll-to-act gesture: lets a trackpad gesture fire its action at most once.
struct PreviewScrollGestureState {
    double cumulativeDeltaY = 0;
    double cumulativeDeltaX = 0;
    bool firedThisGesture = false;
    // Seconds since 1 January 2001.
    double lastFireTime = 0;
};

}  // namespace varomint
