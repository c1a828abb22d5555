#pragma once

#include <QFlags>

namespace varomint {

// One scroll event as the dock's routing hands it on: which device, the delta along the dock's
// scroll axis and across it, and the event's gesture and momentum phases.
struct ScrollInput {
    enum class Device { fluidGesture, wheel };
    enum class Phase : quint8 { mayBegin = 1, began = 2, changed = 4, stationary = 8, ended = 16, cancelled = 32 };
    Q_DECLARE_FLAGS(Phases, Phase)

    Device device = Device::wheel;
    double delta = 0;
    double lateralDelta = 0;
    Phases phase;
    Phases momentumPhase;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ScrollInput::Phases)

}  // namespace varomint
