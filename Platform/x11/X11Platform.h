#pragma once

#include "Platform/core/Platform.h"

#include <QString>

#include <expected>
#include <memory>

namespace platform {
class AX;
class Compositing;
class DistributedNotifications;
class Executor;
class Input;
class MinimizedWindows;
class Pasteboard;
class Screens;
class ShareableContent;
class SkyLight;
class SystemLog;
class WindowServer;
class Workspace;
}  // namespace platform

namespace platform::x11 {

class X11Session;

// The areas that show an X11 desktop's windows, applications, desktops and displays.
struct X11DesktopAreas {
    std::shared_ptr<X11Session> session;
    std::unique_ptr<Screens> screens;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<AX> ax;
    std::unique_ptr<WindowServer> windowServer;
    std::unique_ptr<MinimizedWindows> minimizedWindows;
    std::unique_ptr<SkyLight> skyLight;
    std::unique_ptr<ShareableContent> shareableContent;
    std::unique_ptr<DistributedNotifications> distributedNotifications;
    std::unique_ptr<Input> input;
    // Whether our windows can be translucent on this X screen.
    std::unique_ptr<Compositing> compositing;
    // Drag starts, ours and other clients', from the X selection they take.
    std::unique_ptr<Pasteboard> pasteboard;
    X11DesktopAreas();
    X11DesktopAreas(X11DesktopAreas&&) noexcept;
    X11DesktopAreas& operator=(X11DesktopAreas&&) noexcept;
    ~X11DesktopAreas();

    // Hands every area to the platform's areas; this holds none afterwards.
    void moveInto(Platform::Areas& areas);
};

// Connects to `displayName` (empty: $DISPLAY); fails without an X server or an EWMH window
// manager. A lost server connection is written to `log` once.
[[nodiscard]] std::expected<X11DesktopAreas, QString> makeX11DesktopAreas(Executor& executor, SystemLog* log,
                                                            const QString& displayName = {});

// The workspace of an X display that no window manager runs on: it sees no running
// application, and finds, draws and starts the installed applications from their desktop
// entries as on a managed desktop. Fails without an X server.
[[nodiscard]] std::expected<std::unique_ptr<Workspace>, QString> makeUnmanagedX11Workspace(SystemLog* log,
                                                                                         const QString& displayName = {});

}  // namespace platform::x11
