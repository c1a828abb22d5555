#pragma once

#include "Platform/core/Value.h"
#include "Platform/windowserver/CGError.h"
#include "Platform/windowserver/ProcessSerialNumber.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>

namespace platform {

// The window server: the public window list, window levels, the screen-capture grant, and the
// private connection calls (window levels, properties, spaces of windows, hardware capture).
// Results the library parses (window info, space lists) come raw, so a test can hand back a
// malformed one. Thread-safe.
class WindowServer {
public:
    virtual ~WindowServer() = default;

    // CGWindowListCopyWindowInfo: a list of window-info dictionaries, front to back, or absent.
    virtual Value copyWindowInfo(quint32 options, quint32 relativeToWindow) = 0;
    virtual qint32 windowLevelForKey(qint32 key) = 0;
    virtual bool preflightScreenCaptureAccess() = 0;
    virtual bool requestScreenCaptureAccess() = 0;
    // False where window capture is no permission of its own, so there is nothing to grant.
    virtual bool screenCaptureNeedsGrant() { return true; }

    virtual bool postKeyboardEvent(qint32 pid, quint16 keyCode, bool keyDown, quint64 flags) = 0;
    virtual CGError warpMouseCursorPosition(QPointF point) = 0;

    virtual qint32 mainConnectionID() = 0;
    virtual CGError setConnectionProperty(qint32 connection, qint32 target, const QString& key, const Value& value) = 0;
    virtual std::pair<CGError, qint32> getWindowLevel(qint32 connection, quint32 window) = 0;
    virtual std::pair<CGError, Value> copyWindowProperty(qint32 connection, quint32 window, const QString& key) = 0;
    // CGSCopySpacesForWindows: a list of space-id numbers, or absent.
    virtual Value copySpacesForWindows(qint32 connection, quint32 mask, const QList<quint32>& windows) = 0;
    // CGSHWCaptureWindowList: one image per window it could capture, or nothing. Images are
    // in pixels.
    virtual std::optional<QList<QImage>> hwCaptureWindowList(qint32 connection, const QList<quint32>& windows,
                                                             quint32 options) = 0;
    // CGImageSetCachingFlags, which not every system offers.
    virtual bool hasImageSetCachingFlags() = 0;
    virtual void imageSetCachingFlags(const QImage& image, quint32 flags) = 0;

    virtual std::optional<ProcessSerialNumber> getProcessForPID(qint32 pid) = 0;
};

}  // namespace platform
