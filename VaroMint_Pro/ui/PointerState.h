#pragma once

#include <QPointF>

#include <functional>

namespace varomint {

// Where the pointer is (screen coordinates, bottom-left origin) and which mouse buttons are
// held (bit 0 the primary one). The system's by default; tests give their own.
struct PointerState {
    std::function<QPointF()> location;
    std::function<quint32()> pressedButtons;

    QPointF mouseLocation() const { return location ? location() : QPointF(); }
    quint32 pressedMouseButtons() const { return pressedButtons ? pressedButtons() : 0; }

    // The platform's pointer.
    static PointerState system();
};

}  // namespace varomint
