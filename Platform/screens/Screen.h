#pragma once

#include <QRectF>
#include <QString>

#include <optional>

namespace platform {

// A screen as AppKit reports it (NSScreen): frames in screen coordinates, origin at the bottom
// left of the primary display, y up.
struct Screen {
    // Changes whenever the system would make a new screen object; caches key on it.
    quint64 objectId = 0;
    // "NSScreenNumber" of the device description: the display identifier.
    std::optional<quint32> displayNumber;
    QRectF frame;
    QRectF visibleFrame;  // without the menu bar and a visible Dock
    double backingScaleFactor = 1.0;
    QString localizedName;

    bool operator==(const Screen&) const = default;
};

}  // namespace platform
