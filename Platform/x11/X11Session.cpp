#include "Platform/x11/X11Session.h"

#include "Platform/x11/ApplicationGroups.h"
#include "Platform/x11/DesktopEntries.h"
#include "Platform/x11/WindowCapture.h"
#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Connection.h"

#include <xcb/xcb_icccm.h>

namespace platform::x11 {

namespace {
// Requests carry "from a pager": the user asked through another program.
constexpr auto kSource = XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER;
}

std::expected<std::shared_ptr<X11Session>, QString> X11Session::open(const QString& displayName,
                                                                     X11Connection::WindowManager windowManager) {
    auto connection = X11Connection::open(displayName, X11Connection::RootEvents::desktop, windowManager);
    if (!connection) return std::unexpected(connection.error());
    std::shared_ptr<X11Session> session(new X11Session);
    session->connection_ = std::move(*connection);
    session->entries_ = std::make_unique<DesktopEntries>();
    session->groups_ = std::make_unique<ApplicationGroups>(
        [entries = session->entries_.get()](qint32 pid, const QString& wmClass, const QString& wmInstance) {
            return entries->identify(pid, wmClass, wmInstance);
        });
    session->clients_ = std::make_unique<X11Clients>(*session->connection_, *session->groups_);
    session->capture_ = std::make_unique<WindowCapture>(*session->connection_, *session->clients_);
    session->capture_->start();
    session->connection_->start();
    return session;
}

X11Session::~X11Session() {
    // The event thread stops before the parts it calls go.
    if (connection_) connection_->stop();
}

ApplicationIdentity X11Session::identity(qint32 application) {
    if (std::optional<ApplicationIdentity> known = groups_->identity(application)) return std::move(*known);
    return entries_->identify(application, {}, {});
}

bool X11Session::sent() {
    connection_->flush();
    return !connection_->isLost();
}

bool X11Session::activate(xcb_window_t window) {
    if (connection_->isLost()) return false;
    const std::optional<ClientWindow> w = clients_->window(window);
    if (w && w->desktop != ClientWindow::kAllDesktops && w->desktop != clients_->currentDesktop())
        xcb_ewmh_request_change_current_desktop(connection_->ewmh(), connection_->screenNumber(), w->desktop,
                                                XCB_CURRENT_TIME);
    if (w && !w->acceptsFocus && !w->hidden) return raise(window);
    xcb_ewmh_request_change_active_window(connection_->ewmh(), connection_->screenNumber(), window, kSource,
                                          XCB_CURRENT_TIME, clients_->activeWindow());
    return sent();
}

bool X11Session::raise(xcb_window_t window) {
    if (connection_->isLost()) return false;
    if (connection_->supports(connection_->ewmh()->_NET_RESTACK_WINDOW)) {
        xcb_ewmh_request_restack_window(connection_->ewmh(), connection_->screenNumber(), window, XCB_NONE,
                                        XCB_STACK_MODE_ABOVE);
    } else {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection_->xcb(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    return sent();
}

bool X11Session::close(xcb_window_t window) {
    if (connection_->isLost()) return false;
    xcb_ewmh_request_close_window(connection_->ewmh(), connection_->screenNumber(), window, XCB_CURRENT_TIME, kSource);
    return sent();
}

bool X11Session::minimize(xcb_window_t window) {
    if (connection_->isLost()) return false;
    // ICCCM's iconify request; _NET_WM_STATE_HIDDEN is the manager's to set.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = connection_->atom("WM_CHANGE_STATE");
    message.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
    xcb_send_event(connection_->xcb(), 0, connection_->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    return sent();
}

bool X11Session::setFullScreen(xcb_window_t window, bool fullScreen) {
    if (connection_->isLost()) return false;
    xcb_ewmh_request_change_wm_state(connection_->ewmh(), connection_->screenNumber(), window,
                                     fullScreen ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
                                     connection_->ewmh()->_NET_WM_STATE_FULLSCREEN, XCB_NONE, kSource);
    return sent();
}

bool X11Session::moveResize(xcb_window_t window, std::optional<QPoint> position, std::optional<QSize> size) {
    if (connection_->isLost()) return false;
    uint32_t flags = 0;
    if (position) flags |= XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y;
    if (size) flags |= XCB_EWMH_MOVERESIZE_WINDOW_WIDTH | XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT;
    if (!flags) return true;
    // Static gravity: the coordinates are the client area's own, as the reads report them.
    xcb_ewmh_request_moveresize_window(connection_->ewmh(), connection_->screenNumber(), window, XCB_GRAVITY_STATIC,
                                       kSource, xcb_ewmh_moveresize_window_opt_flags_t(flags),
                                       position ? uint32_t(position->x()) : 0, position ? uint32_t(position->y()) : 0,
                                       size ? uint32_t(size->width()) : 0, size ? uint32_t(size->height()) : 0);
    return sent();
}

bool X11Session::moveToDesktop(xcb_window_t window, quint32 desktop) {
    if (connection_->isLost()) return false;
    xcb_ewmh_request_change_wm_desktop(connection_->ewmh(), connection_->screenNumber(), window, desktop, kSource);
    return sent();
}

bool X11Session::switchToDesktop(quint32 desktop) {
    if (connection_->isLost()) return false;
    xcb_ewmh_request_change_current_desktop(connection_->ewmh(), connection_->screenNumber(), desktop, XCB_CURRENT_TIME);
    return sent();
}

bool X11Session::warpPointer(QPoint point) {
    if (connection_->isLost()) return false;
    xcb_warp_pointer(connection_->xcb(), XCB_NONE, connection_->root(), 0, 0, 0, 0, int16_t(point.x()), int16_t(point.y()));
    return sent();
}

void X11Session::keepUntilClosed(Subscription subscription) {
    std::lock_guard lock(mutex_);
    kept_.push_back(std::move(subscription));
}

bool X11Session::waitFor(const std::function<bool()>& done, Duration timeout) { return connection_->waitFor(done, timeout); }

bool X11Session::setApplicationHidden(qint32 pid, bool hidden) {
    if (connection_->isLost()) return false;
    QList<xcb_window_t> windows;
    {
        std::lock_guard lock(mutex_);
        if (hidden_.contains(pid) == hidden) return false;
        if (!hidden) windows = hidden_.take(pid);
    }
    if (hidden) {
        for (const ClientWindow& w : clients_->windows())
            if (w.application == pid && !w.hidden) windows.append(w.id);
        std::lock_guard lock(mutex_);
        hidden_.insert(pid, windows);
    }
    for (const xcb_window_t w : windows) hidden ? minimize(w) : activate(w);
    hiddenChanged_.notify(pid, hidden);
    return true;
}

bool X11Session::isHidden(qint32 pid) const {
    std::lock_guard lock(mutex_);
    return hidden_.contains(pid);
}

}  // namespace platform::x11
