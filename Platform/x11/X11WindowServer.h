#pragma once

#include "Platform/windowserver/WindowServer.h"

#include <memory>

namespace platform::x11 {

class X11Session;

// The window server over X11: the managed windows in stacking order with their bounds (the
// client area), owner pid, title, level and on-screen state; captures through WindowCapture;
// the spaces of a window are its EWMH desktops (space id = desktop number + 1). Thread-safe.
class X11WindowServer final : public WindowServer {
public:
    // The one connection id it answers to.
    static constexpr qint32 kMainConnectionID = 1;

    explicit X11WindowServer(std::shared_ptr<X11Session> session);

    Value copyWindowInfo(quint32 options, quint32 relativeToWindow) override;
    qint32 windowLevelForKey(qint32 key) override;
    bool preflightScreenCaptureAccess() override { return true; }
    bool requestScreenCaptureAccess() override { return true; }
    // Any X11 client may read the screen.
    bool screenCaptureNeedsGrant() override { return false; }
    bool postKeyboardEvent(qint32 pid, quint16 keyCode, bool keyDown, quint64 flags) override;
    CGError warpMouseCursorPosition(QPointF point) override;
    qint32 mainConnectionID() override { return kMainConnectionID; }
    CGError setConnectionProperty(qint32 connection, qint32 target, const QString& key, const Value& value) override;
    std::pair<CGError, qint32> getWindowLevel(qint32 connection, quint32 window) override;
    std::pair<CGError, Value> copyWindowProperty(qint32 connection, quint32 window, const QString& key) override;
    Value copySpacesForWindows(qint32 connection, quint32 mask, const QList<quint32>& windows) override;
    std::optional<QList<QImage>> hwCaptureWindowList(qint32 connection, const QList<quint32>& windows, quint32 options) override;
    bool hasImageSetCachingFlags() override { return false; }
    void imageSetCachingFlags(const QImage&, quint32) override {}
    std::optional<ProcessSerialNumber> getProcessForPID(qint32 pid) override;

private:
    const std::shared_ptr<X11Session> session_;
};

}  // namespace platform::x11
