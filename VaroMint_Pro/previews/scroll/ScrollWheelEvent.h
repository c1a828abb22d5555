#pragma once

class QWheelEvent;

namespace varomint {

// One scroll-wheel event as scroll handlers read it: a trackpad gesture has a phase (and,
// after the fingers lift, a momentum phase); a mouse wheel has neither.
struct ScrollWheelEvent {
    enum class Phase { none, mayBegin, began, changed, stationary, ended, cancelled };

    Phase phase = Phase::none;
    Phase momentumPhase = Phase::none;
    // Points; positive y scrolls up (content moves down), as the device reports it.
    double scrollingDeltaX = 0;
    double scrollingDeltaY = 0;
    // Natural scrolling: the deltas are inverted from the fingers' direction.
    bool isDirectionInvertedFromDevice = false;

    bool operator==(const ScrollWheelEvent&) const = default;

    static ScrollWheelEvent from(const QWheelEvent& event);
};

}  // namespace varomint
