#pragma once

#include "VaroMint_Pro/dockmodel/DockSettings.h"

#include "Platform/screens/Screen.h"

#include <QRectF>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
QT_END_NAMESPACE

namespace dockcontainertest {

// A 1512 x 982 main display whose visible frame leaves a 33-point menu bar and a 70-point
// system Dock, and a 1920 x 1080 display to its right with only a menu bar (screen space).
inline platform::Screen mainScreen() {
    return {.objectId = 1, .displayNumber = 1, .frame = {0, 0, 1512, 982}, .visibleFrame = {0, 70, 1512, 879},
            .backingScaleFactor = 2, .localizedName = QStringLiteral("Built-in")};
}
inline platform::Screen sideScreen() {
    return {.objectId = 2, .displayNumber = 2, .frame = {1512, -98, 1920, 1080}, .visibleFrame = {1512, -98, 1920, 1055},
            .backingScaleFactor = 1, .localizedName = QStringLiteral("Side")};
}

// The settings defaults as far as placement reads them.
inline varomint::DockSettings defaults() {
    varomint::DockSettings s;
    s.appearance.dockPosition = varomint::DockPosition::bottom;
    s.appearance.iconSize = 48;
    s.appearance.adornmentTextSize = 11;
    s.edgePadding = 4;
    s.screenMargin = 0;
    s.pinOffset = 100;
    s.appearance.magnificationScale = 1.6;
    s.enableTooltips = true;
    s.dockBackgroundRadius = 22;
    return s;
}

}  // namespace dockcontainertest
