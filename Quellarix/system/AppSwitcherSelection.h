#pragma once

#include <QRectF>
#include <QString>

#include <optional>

namespace quellarix {

// The highlighted tile of the system's Command-Tab switcher.
struct AppSwitcherSelection {
    qint32 ownerPID = 0;                     // 0 when the tile's application is unresolved
    std::optional<QString> bundleIdentifier;
    std::optional<QString> title;            // the tile's "AXTitle"
    QRectF frame;                            // accessibility coordinates: top-left origin, y down

    // Exact comparison of the frame: QRectF's own == is fuzzy, and a tile that moves by any
    // amount is a new selection.
    friend bool operator==(const AppSwitcherSelection& a, const AppSwitcherSelection& b) {
        return a.ownerPID == b.ownerPID && a.bundleIdentifier == b.bundleIdentifier && a.title == b.title
            && a.frame.x() == b.frame.x() && a.frame.y() == b.frame.y() && a.frame.width() == b.frame.width()
            && a.frame.height() == b.frame.height();
    }
};

}  // namespace quellarix
