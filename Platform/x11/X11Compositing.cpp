#include "Platform/x11/X11Compositing.h"

#include "Platform/core/Subscribers.h"
#include "Platform/x11/QtXcbConnection.h"
#include "Platform/x11/X11Connection.h"
#include "Platform/x11/X11Session.h"
#include "Platform/x11/WindowShape.h"
#include "Platform/x11/XcbReply.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QtMath>

#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <mutex>
#include <string>
#include <vector>

namespace platform::x11 {

struct X11Compositing::State {
    explicit State(std::shared_ptr<X11Session> s) : session(std::move(s)) {}
    std::shared_ptr<X11Session> session;
    xcb_atom_t selection = XCB_NONE;
    std::mutex mutex;
    bool owned = false;       // under mutex
    bool eventSeen = false;   // under mutex: an event is newer than the first query's answer
    Subscribers<bool> changed;
    Subscription events;

    void set(bool nowOwned, bool fromEvent) {
        {
            std::lock_guard lock(mutex);
            if (!fromEvent && eventSeen) return;
            eventSeen = eventSeen || fromEvent;
            if (owned == nowOwned) return;
            owned = nowOwned;
        }
        changed.notify(nowOwned);
    }
};

// The bounding shapes of Qt's windows, told on Qt's own connection so that they follow the
// window's creation; told again whenever Qt makes the native window anew. [main]
class X11Compositing::Shapes final : public QObject {
public:
    void set(QWidget* window, const QRegion& shape) {
        if (!shapes_.contains(window)) {
            window->installEventFilter(this);
            connect(window, &QObject::destroyed, this, [this, window] { shapes_.remove(window); });
        }
        shapes_.insert(window, shape);
        tell(window);
    }

    QRegion shape(const QWidget* window) const { return shapes_.value(window); }
    bool holds(const QWidget* window, const QRegion& shape) const {
        const auto it = shapes_.constFind(window);
        return it != shapes_.cend() && *it == shape;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) tell(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void tell(QWidget* window) const {
        xcb_connection_t* c = qtXcbConnection();
        if (!c || !window->internalWinId()) return;
        const auto w = xcb_window_t(window->internalWinId());
        setWindowShape(c, w, XCB_SHAPE_SK_BOUNDING, shapes_.value(window), window->devicePixelRatioF());
        xcb_flush(c);
    }

    QHash<const QWidget*, QRegion> shapes_;
};

X11Compositing::X11Compositing(std::shared_ptr<X11Session> session) : state_(std::make_shared<State>(std::move(session))) {
    X11Connection& connection = state_->session->connection();
    if (connection.isLost()) return;
    xcb_connection_t* c = connection.xcb();
    const std::string name = "_NET_WM_CM_S" + std::to_string(connection.screenNumber());
    state_->selection = connection.atom(name.c_str());
    if (state_->selection == XCB_NONE) return;
    if (connection.hasXFixes()) {
        const int notify = connection.xfixesEventBase() + XCB_XFIXES_SELECTION_NOTIFY;
        state_->events = connection.onEvent([weak = std::weak_ptr<State>(state_), notify](const xcb_generic_event_t* e) {
            if ((e->response_type & 0x7f) != notify) return;
            const auto* event = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(e);
            const auto state = weak.lock();
            if (!state || event->selection != state->selection) return;
            // A manager that goes (its window destroyed, its client gone) leaves no owner.
            state->set(event->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && event->owner != XCB_NONE, true);
        });
        xcb_xfixes_select_selection_input(c, connection.root(), state_->selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    // Asked after the selection is followed, so no change falls between the answer and the events.
    const auto owner = xcbReply(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, state_->selection), nullptr));
    state_->set(owner && owner->owner != XCB_NONE, false);
}

X11Compositing::~X11Compositing() { state_->events.cancel(); }

void X11Compositing::setShape(QWidget* window, const QRegion& shape) {
    if (!window) return;
    // Told once: a window's shape is set again on most frames that move its drawing.
    if (shapes_ && shapes_->holds(window, shape)) return;
    if (!qtXcbConnection()) {
        Compositing::setShape(window, shape);
        return;
    }
    if (!shapes_) shapes_ = std::make_unique<Shapes>();
    shapes_->set(window, shape);
}

QRegion X11Compositing::shape(const QWidget* window) const {
    return shapes_ ? shapes_->shape(window) : Compositing::shape(window);
}

bool X11Compositing::isTranslucencyAvailable() const {
    std::lock_guard lock(state_->mutex);
    return state_->owned;
}

Subscription X11Compositing::onTranslucencyChanged(Queue& queue, Cb<bool> callback) {
    return state_->changed.add(queue, std::move(callback));
}

}  // namespace platform::x11
