#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/core/Types.h"
#include "Platform/x11/ApplicationIdentity.h"
#include "Platform/x11/X11Connection.h"

#include <QHash>
#include <QRect>
#include <QSet>
#include <QString>

#include <xcb/xproto.h>

#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::x11 {

class ApplicationGroups;
class DesktopEntries;
class WindowCapture;
class X11Clients;

// What the X11 areas share: the connection, the managed windows, the desktop entries, window
// capture, and the requests they make of the window manager (EWMH client messages). The event
// thread starts once every part listens. Thread-safe.
class X11Session {
public:
    // Without a window manager (where `windowManager` allows none) no client is seen.
    [[nodiscard]] static std::expected<std::shared_ptr<X11Session>, QString> open(
        const QString& displayName = {},
        X11Connection::WindowManager windowManager = X11Connection::WindowManager::required);
    ~X11Session();

    X11Connection& connection() { return *connection_; }
    X11Clients& clients() { return *clients_; }
    DesktopEntries& entries() { return *entries_; }
    ApplicationGroups& groups() { return *groups_; }
    WindowCapture& capture() { return *capture_; }

    // The identity of an application (ClientWindow::application), as its first process was
    // named; a pid no window names is named by its program alone, each time.
    ApplicationIdentity identity(qint32 application);

    // Requests of the window manager; false when the connection is gone.
    // Activating a window on another desktop first makes that desktop current, as a pager does
    // (the manager would only mark the window); one that takes no input focus is raised instead.
    bool activate(xcb_window_t window);
    bool raise(xcb_window_t window);
    bool close(xcb_window_t window);
    bool minimize(xcb_window_t window);
    bool setFullScreen(xcb_window_t window, bool fullScreen);
    // Either part may be absent; the client area's position and size in root coordinates.
    bool moveResize(xcb_window_t window, std::optional<QPoint> position, std::optional<QSize> size);
    bool moveToDesktop(xcb_window_t window, quint32 desktop);
    bool switchToDesktop(quint32 desktop);
    bool warpPointer(QPoint point);

    // Hiding an application minimizes its shown windows; showing it again restores those. False
    // when nothing changed (already in that state, or the connection is gone).
    bool setApplicationHidden(qint32 application, bool hidden);
    bool isHidden(qint32 application) const;
    // Called with the pid and its new state after each change, on the changing thread.
    Subscription onHiddenChanged(Cb<qint32, bool> listener) { return hiddenChanged_.add(std::move(listener)); }

    // Holds `subscription` as long as the session lives.
    void keepUntilClosed(Subscription subscription);

    // Waits for the managed windows to reach a state (re-tested after every event).
    bool waitFor(const std::function<bool()>& done, Duration timeout);

private:
    X11Session() = default;
    bool sent();

    std::unique_ptr<X11Connection> connection_;
    std::unique_ptr<DesktopEntries> entries_;
    std::unique_ptr<ApplicationGroups> groups_;
    std::unique_ptr<X11Clients> clients_;
    std::unique_ptr<WindowCapture> capture_;
    mutable std::mutex mutex_;
    QHash<qint32, QList<xcb_window_t>> hidden_;
    Subscribers<qint32, bool> hiddenChanged_{CancelWait::runningDelivery};  // called back on any thread that hides
    std::vector<Subscription> kept_;
};

}  // namespace platform::x11
