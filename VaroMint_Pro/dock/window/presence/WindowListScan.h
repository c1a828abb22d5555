#pragma once

#include "VaroMint_Pro/dock/window/presence/OnScreenWindowEntry.h"

#include <QList>
#include <QRectF>
#include <QtGlobal>

namespace platform {
class Value;
}

namespace varomint {

// What one pass over the window server's on-screen window list found: the normal windows of
// other processes front to back, whether the Dock shows a display-sized window (Mission
// Control), and whether every sized window has left the displays (show desktop).
struct WindowListScan {
    QList<OnScreenWindowEntry> entries;
    bool missionControlVisible = false;
    bool allWindowsOffscreen = false;

    // Reads a window-info list (front to back). `displays` are the display rectangles in
    // window-server coordinates; an absent or malformed list gives the empty scan. Numbers
    // outside the range of a pid or a window level count as missing.
    static WindowListScan fromWindowList(const platform::Value& list, qint64 ownPid, qint32 dockWindowLevel,
                                         const QList<QRectF>& displays);

    bool operator==(const WindowListScan&) const = default;
};

}  // namespace varomint
