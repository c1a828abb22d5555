#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QString>

namespace platform::sim {

// A display of the simulated desktop. Bounds are in window-server space (top-left of the main
// display, y down); the main display is at (0, 0).
struct DisplayState {
    quint32 id = 0;
    qint64 vendor = 0;
    qint64 model = 0;
    qint64 serial = 0;
    QString uuid;
    QRectF bounds;
    double scale = 1.0;
    QMarginsF insets;  // areas the system keeps for itself (a camera housing, ...)
    bool main = false;

    bool operator==(const DisplayState&) const = default;
};

}  // namespace platform::sim
