#include "VaroMint_Pro/previews/scroll/ScrollWheelEvent.h"

#include <QWheelEvent>

namespace varomint {

namespace {

// A wheel notch is 120 eighths of a degree; the system counts it as one line.
constexpr double kAngleUnitsPerLine = 120;

}  // namespace

ScrollWheelEvent ScrollWheelEvent::from(const QWheelEvent& event) {
    ScrollWheelEvent result;
    switch (event.phase()) {
        case Qt::NoScrollPhase: break;
        case Qt::ScrollBegin: result.phase = Phase::began; break;
        case Qt::ScrollUpdate: result.phase = Phase::changed; break;
        case Qt::ScrollEnd: result.phase = Phase::ended; break;
        case Qt::ScrollMomentum: result.momentumPhase = Phase::changed; break;
    }
    if (!event.pixelDelta().isNull()) {
        result.scrollingDeltaX = event.pixelDelta().x();
        result.scrollingDeltaY = event.pixelDelta().y();
    } else {
        result.scrollingDeltaX = event.angleDelta().x() / kAngleUnitsPerLine;
        result.scrollingDeltaY = event.angleDelta().y() / kAngleUnitsPerLine;
    }
    result.isDirectionInvertedFromDevice = event.inverted();
    return result;
}

}  // namespace varomint
