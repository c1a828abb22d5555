#pragma once

#include "VaroMint_Pro/dock/motion/scroll/ScrollPhase.h"

#include <QPointer>
#include <QWidget>

class QWheelEvent;

namespace varomint {

// One scroll event as the window system delivered it, before any dock makes sense of it:
// deltas in points for precise devices and in lines for a wheel's notches, positive up and
// left, the gesture's phases, and the window it happened in.
struct ScrollEvent {
    double scrollingDeltaX = 0;
    double scrollingDeltaY = 0;
    bool isDirectionInvertedFromDevice = false;
    bool hasPreciseScrollingDeltas = false;
    ScrollPhase phase = ScrollPhase::none;
    ScrollPhase momentumPhase = ScrollPhase::none;
    QPointer<QWidget> window;

    // From Qt: pixel deltas where the device gives them, else the angle in notches (120 to a
    // notch, a high-resolution wheel giving fractions). A gesture's end after momentum
    // (`inMomentum`) ends the momentum.
    static ScrollEvent fromWheelEvent(const QWheelEvent& event, QWidget* window, bool inMomentum = false);
};

}  // namespace varomint
