#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollPhase.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollEvent.h"

#include <QFlags>

namespace varomint {

// One scroll event as the dock's scroll consumers see it. `delta` runs across the dock edge,
// positive away from the edge into the screen whatever the natural-scrolling setting;
// `lateralDelta` runs along the dock.
struct ScrollInput {
    enum class Device { fluidGesture, wheel };
    using Phase = ScrollPhase;
    Q_DECLARE_FLAGS(Phases, ScrollPhase)

    Device device = Device::wheel;
    double delta = 0;
    double lateralDelta = 0;
    Phases phase;
    Phases momentumPhase;
    ScrollEvent rawEvent;

    bool is(Phases phases) const { return phase.testAnyFlags(phases); }
    bool hasMomentum() const { return momentumPhase != Phases(); }

    static ScrollInput from(const ScrollEvent& event, DockPosition position);
    static double primaryDelta(const ScrollEvent& event, DockPosition position);
    // A plain wheel turn on a side dock whose vertical delta dominates (ties count).
    static bool isVerticalWheelFallback(const ScrollEvent& event, bool wheel, DockPosition position);
    static Device deviceOf(const ScrollEvent& event) {
        return event.phase == ScrollPhase::none && event.momentumPhase == ScrollPhase::none ? Device::wheel
                                                                                            : Device::fluidGesture;
    }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ScrollInput::Phases)

}  // namespace varomint
