#pragma once

namespace varomint {

// What the pause bookkeeping asks of the rest of a dock window's magnification.
class MagnificationPauseHost {
public:
    virtual ~MagnificationPauseHost() = default;
    // The published paused flag, written only on change.
    virtual void publishPaused(bool paused) = 0;
    // Marks the published state paused even while no reason holds (a popover asks for it).
    virtual void markPaused() = 0;
    // Forgets the pointer: position, speed, sweep samples and hover entries.
    virtual void resetPointerTracking() = 0;
    // Every tile springs back to rest.
    virtual void easeToRest() = 0;
    // Runs a slot-position recompute put off while a pause held; nothing when none is owed.
    virtual void runOwedRecompute() = 0;
    // The next pointer input computes afresh at the quick approach speed.
    virtual void restartPointerInput() = 0;
    // The pointer input's last position is forgotten and the approach is quick again, after the
    // last live popover let go of its hold.
    virtual void releaseLiveHold() = 0;
    // Asks the window's pointer view for the current pointer; `recordOnly` notes it without
    // magnifying until it moves.
    virtual void feedCurrentPointer(bool recordOnly) = 0;
    virtual void clearNearestSlot() = 0;
    // The dock moves under the pointer: the content position and the entry are forgotten.
    virtual void forgetContentPosition() = 0;
};

}  // namespace varomint
