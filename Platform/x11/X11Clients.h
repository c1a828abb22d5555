#pragma once

#include "Platform/core/Subscribers.h"
#include "Platform/x11/ClientChange.h"
#include "Platform/x11/ClientWindow.h"

#include <QList>
#include <QRect>

#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::x11 {

class ApplicationGroups;
class X11Connection;

// The windows the window manager manages, front to back, with their state, the active window
// and the desktops: read once at start, then kept current from the server's events (on the
// connection's event thread), so reads make no round trip. Listeners hear each change after
// the state holds it. Thread-safe.
class X11Clients {
public:
    // `groups` names the application of each window's process.
    X11Clients(X11Connection& connection, ApplicationGroups& groups);
    ~X11Clients();

    // Front to back.
    std::vector<ClientWindow> windows() const;
    std::optional<ClientWindow> window(xcb_window_t id) const;
    // The managed window `id` is, or contains (a frame or a child of a client).
    std::optional<ClientWindow> clientFor(xcb_window_t id) const;
    // The ids of the application's windows, front to back, without copying the others.
    std::vector<xcb_window_t> windowIdsOf(qint32 application) const;
    xcb_window_t activeWindow() const;
    quint32 currentDesktop() const;
    quint32 desktopCount() const;
    QList<QString> desktopNames() const;
    // _NET_WORKAREA of the current desktop; empty when the manager publishes none.
    QRect workArea() const;

    // Called on the event thread.
    Subscription subscribe(Cb<ClientChange> listener) { return changes_.add(std::move(listener)); }

    // Reads the window's state again now (after a request of ours, before its events came).
    void refresh(xcb_window_t id);

private:
    struct Root {
        xcb_window_t active = XCB_NONE;
        quint32 currentDesktop = 0;
        quint32 desktops = 1;
        QList<QString> names;
        QRect workArea;
    };

    void onEvent(const xcb_generic_event_t* event);
    void readClientList(std::vector<ClientChange>& changes);
    void readRoot(xcb_atom_t atom, std::vector<ClientChange>& changes);
    void readWindow(xcb_window_t id, std::vector<ClientChange>& changes, bool created);
    // Nothing when the window is gone.
    std::optional<ClientWindow> query(xcb_window_t id) const;
    void notify(const std::vector<ClientChange>& changes) const;

    X11Connection& connection_;
    ApplicationGroups& groups_;
    mutable std::mutex mutex_;
    std::map<xcb_window_t, ClientWindow> windows_;
    std::map<xcb_window_t, xcb_window_t> frames_;  // frame → client
    std::vector<xcb_window_t> stacking_;           // bottom to top
    Root root_;
    Subscribers<ClientChange> changes_{CancelWait::runningDelivery};  // called back on the event thread
    Subscription events_;
};

}  // namespace platform::x11
