#pragma once

#include "Platform/sim/WindowState.h"

#include <QRectF>
#include <QString>

namespace quellarix::test {

// An ordinary document window for a test application on the simulated desktop.
inline platform::sim::WindowState standardWindow(quint32 id, const QString& title) {
    platform::sim::WindowState w;
    w.id = id;
    w.title = title;
    w.frame = QRectF(300, 200, 640, 480);
    w.subrole = QStringLiteral("AXStandardWindow");
    return w;
}

}  // namespace quellarix::test
