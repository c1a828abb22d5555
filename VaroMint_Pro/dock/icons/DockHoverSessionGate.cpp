#include "VaroMint_Pro/dock/icons/DockHoverSessionGate.h"

namespace varomint {

using Transition = DockHoverSessionGate::Transition;
using Kind = Transition::Kind;

Transition DockHoverSessionGate::enter(double enterDelay) {
    if (active_) {
        if (!exitPending_) return Transition::of(Kind::none);
        ++generation_;
        exitPending_ = false;
        return Transition::of(Kind::cancelExit);
    }
    // The entry already under way keeps its first deadline.
    if (entryPending_) return Transition::of(Kind::none);
    if (enterDelay > 0) {
        ++generation_;
        entryPending_ = true;
        return Transition::scheduleEntry(enterDelay, generation_);
    }
    // Zero, negative and NaN delays all activate in the same call.
    active_ = true;
    return Transition::of(Kind::activateNow);
}

Transition DockHoverSessionGate::transition(bool isInside, double enterDelay, double exitDelay) {
    if (isInside) return enter(enterDelay);
    if (entryPending_) {
        ++generation_;
        entryPending_ = false;
        return Transition::of(Kind::cancelEntry);
    }
    if (active_ && !exitPending_) {
        // Even a zero delay is scheduled: an exit always runs on a later turn.
        ++generation_;
        exitPending_ = true;
        return Transition::scheduleExit(exitDelay, generation_);
    }
    return Transition::of(Kind::none);
}

bool DockHoverSessionGate::commitEntry(quint64 generation) {
    if (!entryPending_ || generation != generation_) return false;
    entryPending_ = false;
    active_ = true;
    return true;
}

bool DockHoverSessionGate::commitExit(quint64 generation) {
    if (!active_ || !exitPending_ || generation != generation_) return false;
    active_ = false;
    exitPending_ = false;
    return true;
}

void DockHoverSessionGate::reset() {
    ++generation_;
    entryPending_ = false;
    active_ = false;
    exitPending_ = false;
}

}  // namespace varomint
