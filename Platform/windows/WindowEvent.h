#pragma once

#include <QPointF>
#include <QtGlobal>

namespace platform {

// One pointer event on its way to one of our windows, as the window's event filter sees it.
struct WindowEvent {
    quint32 type = 0;          // kNSEventType...: moved, left/right/other down, up and dragged
    QPointF locationInWindow;  // window coordinates: origin at the bottom left, y up
    quint64 modifierFlags = 0; // kCGEventFlagMask...
    double timestamp = 0;      // uptime in seconds
    qint64 clickCount = 0;     // 0 for moves and drags
    qint64 buttonNumber = 0;   // 0 left, 1 right, 2 middle, 3 and up the others
    quint32 windowNumber = 0;

    bool operator==(const WindowEvent&) const = default;
};

}  // namespace platform
