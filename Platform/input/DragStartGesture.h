#pragma once

#include <QPointF>

class QEvent;

namespace platform {

// When a press turns into a drag: the left button, held since it went down, has carried the
// pointer the system's drag distance (along the axes) from the press. Any other press or any
// release ends the wait; the drag starts once per press.
class DragStartGesture {
public:
    // Where the pointer is read: in the widget the events are for, or on the screen (for a
    // widget that moves while it is dragged).
    enum class Coordinates { widget, screen };

    explicit DragStartGesture(Coordinates coordinates = Coordinates::widget) : coordinates_(coordinates) {}

    // Follows a mouse press, move or release and passes over any other event; true for the
    // move that starts the drag.
    bool follow(const QEvent& event);

private:
    Coordinates coordinates_;
    bool pending_ = false;
    QPointF pressedAt_;
};

}  // namespace platform
