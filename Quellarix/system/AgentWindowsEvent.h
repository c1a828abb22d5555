#pragma once

#include <QList>
#include <QRectF>
#include <QtGlobal>

namespace quellarix {

// The current window frames of one floating agent, in accessibility coordinates (top left of
// the main display, y down). Empty when it has none or is no longer watched.
struct AgentWindowsEvent {
    qint32 pid = 0;
    QList<QRectF> frames;

    bool operator==(const AgentWindowsEvent&) const = default;
};

}  // namespace quellarix
