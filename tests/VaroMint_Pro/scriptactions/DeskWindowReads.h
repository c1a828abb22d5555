#pragma once

// What the window action tests read of the desk (main display 1440 x 900, its menu bar 24 high)
// and of the answers.

#include "Platform/sim/Desktop.h"

#include <QJsonObject>
#include <QRectF>

namespace scriptactions_test {

// The desk's window, or an empty one when it has gone.
inline platform::sim::WindowState deskWindow(const platform::sim::Desktop& desk, quint32 id) {
    return desk.window(id).value_or(platform::sim::WindowState{});
}
inline bool isApplicationHidden(const platform::sim::Desktop& desk, qint64 pid) {
    return desk.application(pid).value_or(platform::sim::ApplicationState{}).hidden;
}
// A screen frame (bottom-left origin, y up) as the desk's window server has it (top-left origin).
inline QRectF serverFrame(double x, double y, double w, double h) { return QRectF(x, 900 - y - h, w, h); }
// The frame object of an answer.
inline QJsonObject frameObject(double x, double y, double w, double h) {
    return QJsonObject{{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("width"), w},
                       {QStringLiteral("height"), h}};
}

}  // namespace scriptactions_test
