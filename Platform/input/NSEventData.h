#pragma once

#include <QPointF>
#include <QtGlobal>

namespace platform {

// One input event as a monitor sees it. Keyboard fields join this record with the key taps.
struct NSEventData {
    quint32 type = 0;           // kNSEventType...
    QPointF locationInScreen;   // screen coordinates: bottom-left origin, y up
    qint64 buttonNumber = 0;    // 0 primary, 1 secondary, 2 and up others
    quint64 modifierFlags = 0;
    quint32 windowNumber = 0;   // our window the event went to; 0 for another application's
    double timestamp = 0;       // uptime in seconds

    bool operator==(const NSEventData&) const = default;
};

}  // namespace platform
