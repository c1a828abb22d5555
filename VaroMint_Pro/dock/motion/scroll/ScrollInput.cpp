#include "VaroMint_Pro/dock/motion/scroll/ScrollInput.h"

#include <QWheelEvent>

#include <cmath>

namespace varomint {

namespace {

double deviceSign(const ScrollEvent& e) { return e.isDirectionInvertedFromDevice ? -1 : 1; }

ScrollPhase phaseOf(Qt::ScrollPhase phase) {
    switch (phase) {
    case Qt::ScrollBegin: return ScrollPhase::began;
    case Qt::ScrollUpdate: return ScrollPhase::changed;
    case Qt::ScrollEnd: return ScrollPhase::ended;
    case Qt::NoScrollPhase:
    case Qt::ScrollMomentum: break;
    }
    return ScrollPhase::none;
}

}  // namespace

ScrollEvent ScrollEvent::fromWheelEvent(const QWheelEvent& event, QWidget* window, bool inMomentum) {
    ScrollEvent e;
    const QPoint pixels = event.pixelDelta();
    e.hasPreciseScrollingDeltas = !pixels.isNull();
    if (e.hasPreciseScrollingDeltas) {
        e.scrollingDeltaX = pixels.x();
        e.scrollingDeltaY = pixels.y();
    } else {
        e.scrollingDeltaX = event.angleDelta().x() / 120.0;
        e.scrollingDeltaY = event.angleDelta().y() / 120.0;
    }
    e.isDirectionInvertedFromDevice = event.inverted();
    if (event.phase() == Qt::ScrollMomentum) {
        e.momentumPhase = ScrollPhase::changed;
    } else if (event.phase() == Qt::ScrollEnd && inMomentum) {
        e.momentumPhase = ScrollPhase::ended;
    } else {
        e.phase = phaseOf(event.phase());
    }
    e.window = window;
    return e;
}

double ScrollInput::primaryDelta(const ScrollEvent& e, DockPosition position) {
    const double raw = isVertical(position) ? e.scrollingDeltaX : e.scrollingDeltaY;
    const double edgeSign = position == DockPosition::top || position == DockPosition::left ? -1 : 1;
    return raw * deviceSign(e) * edgeSign;
}

bool ScrollInput::isVerticalWheelFallback(const ScrollEvent& e, bool wheel, DockPosition position) {
    return wheel && isVertical(position) && e.scrollingDeltaY != 0 &&
           std::abs(e.scrollingDeltaY) >= std::abs(e.scrollingDeltaX);
}

ScrollInput ScrollInput::from(const ScrollEvent& e, DockPosition position) {
    ScrollInput input;
    input.device = deviceOf(e);
    input.delta = primaryDelta(e, position);
    input.lateralDelta = (isVertical(position) ? e.scrollingDeltaY : e.scrollingDeltaX) * deviceSign(e);
    if (e.phase != ScrollPhase::none) input.phase = e.phase;
    if (e.momentumPhase != ScrollPhase::none) input.momentumPhase = e.momentumPhase;
    input.rawEvent = e;
    return input;
}

}  // namespace varomint
