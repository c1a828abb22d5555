#include "Platform/x11/X11OwnWindows.h"

#include "Platform/x11/QtXcbConnection.h"
#include "Platform/x11/WindowShape.h"
#include "Platform/x11/X11FrameLayer.h"
#include "Platform/x11/X11PointerStandIn.h"
#include "Platform/x11/TopLevelWindow.h"
#include "Platform/x11/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QWidget>
#include <QtMath>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace platform::x11 {

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto reply = xcbReply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

void setAtoms(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, const std::vector<xcb_atom_t>& values) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32, quint32(values.size()),
                        values.data());
}

// The atoms already in an ATOM list property.
std::vector<xcb_atom_t> atoms(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const auto reply = xcbReply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return std::vector<xcb_atom_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
}

// Told before the window is mapped, when the window manager reads them: Qt has written its own
// window type by then, and keeps state atoms it finds.
void makeDock(xcb_connection_t* c, xcb_window_t window) {
    setAtoms(c, window, atom(c, "_NET_WM_WINDOW_TYPE"), {atom(c, "_NET_WM_WINDOW_TYPE_DOCK")});
    const xcb_atom_t stateProperty = atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> state = atoms(c, window, stateProperty);
    for (const char* name : {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR",
                             "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(c, name);
        if (std::find(state.begin(), state.end(), a) == state.end()) state.push_back(a);
    }
    setAtoms(c, window, stateProperty, state);
    const quint32 allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);
}

// How far beyond a window a compositing manager's shadow may reach (xcompmgr's own reaches 15
// pixels up and left, 21 down and right).
constexpr int kShadowReach = 32;

// Whether the X screen of `root` has a compositing manager: its _NET_WM_CM_S<n> has an owner.
bool compositingManagerRuns(xcb_connection_t* c, xcb_window_t root) {
    int screen = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem && it.data->root != root; xcb_screen_next(&it))
        ++screen;
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    const xcb_atom_t selection = atom(c, name.c_str());
    if (selection == XCB_NONE) return false;
    const auto owner = xcbReply(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

}  // namespace

// A window manager reads a client's input shape only when it changes after the window is
// managed (openbox takes the bounding shape at once, the input shape from its change notice), so
// the shape is told again whenever the mapped window is exposed. The first exposure after a
// window is shown also drops its first shadow.
class X11OwnWindows::ExposeWatcher final : public QObject {
public:
    explicit ExposeWatcher(X11OwnWindows& owner) : owner_(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            auto* handle = static_cast<QWindow*>(watched);
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->windowHandle() != handle || !handle->isExposed()) continue;
                if (!owner_.inputRegion(w).isEmpty()) owner_.shapeInput(w);
                if (owner_.shownUnchecked_.remove(w)) owner_.dropFirstShadow(w);
            }
        }
        return false;
    }

private:
    X11OwnWindows& owner_;
};

// Qt may tell a window exposed as soon as it is mapped in the window manager's frame, before the
// frame itself is: the frames the first shadows wait for are followed until they are mapped.
class X11OwnWindows::FrameMapWatcher final : public QAbstractNativeEventFilter {
public:
    explicit FrameMapWatcher(X11OwnWindows& owner) : owner_(owner) {
        if (qApp) qApp->installNativeEventFilter(this);
    }
    ~FrameMapWatcher() override {
        if (qApp) qApp->removeNativeEventFilter(this);
    }

    void waitFor(xcb_window_t frame, QWidget* window) { waiting_.insert(frame, window); }
    void forget(xcb_window_t frame) { waiting_.remove(frame); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || waiting_.isEmpty()) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        const QPointer<QWidget> window = waiting_.take(map->window);
        if (window) owner_.dropFirstShadow(window);
        return false;
    }

private:
    X11OwnWindows& owner_;
    QHash<xcb_window_t, QPointer<QWidget>> waiting_;
};

X11OwnWindows::X11OwnWindows(Screens& screens, const Clock& clock, Note note)
    : QtOwnWindows(screens, clock, std::move(note)),
      clock_(clock),
      exposeWatcher_(std::make_unique<ExposeWatcher>(*this)),
      frameMapWatcher_(std::make_unique<FrameMapWatcher>(*this)) {}

X11OwnWindows::~X11OwnWindows() = default;

bool X11OwnWindows::isAvailable() { return QGuiApplication::platformName() == QLatin1StringView("xcb") && qtXcbConnection(); }

Qt::WindowFlags X11OwnWindows::windowFlags(const WindowAttributes& a) const {
    if (!a.isDockWindow()) return QtOwnWindows::windowFlags(a);
    // Managed, not bypassing the manager: it is the manager that keeps a dock on every desktop
    // and above normal windows. A plain window type, so that Qt adds no type of its own.
    Qt::WindowFlags flags = QtOwnWindows::windowFlags(a) & ~(Qt::X11BypassWindowManagerHint | Qt::WindowType_Mask);
    return flags | Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

void X11OwnWindows::aboutToMap(QWidget* window) {
    xcb_connection_t* c = qtXcbConnection();
    if (!c || !window->internalWinId()) return;
    const auto w = xcb_window_t(window->internalWinId());
    if (attributes(window).isDockWindow()) makeDock(c, w);
    if (reservations_.contains(window)) tellStrut(window);
    if (!inputRegion(window).isEmpty()) shapeInput(window);
    if (!followed_.contains(window)) {
        followed_.insert(window);
        QObject::connect(window, &QObject::destroyed, exposeWatcher_.get(), [this, window] {
            shownUnchecked_.remove(window);
            followed_.remove(window);
        });
    }
    shownUnchecked_.insert(window);
    if (QWindow* handle = window->windowHandle()) handle->installEventFilter(exposeWatcher_.get());
    xcb_flush(c);
}

void X11OwnWindows::setInputRegion(QWidget* window, const QRegion& region) {
    QtOwnWindows::setInputRegion(window, region);
    if (!window) return;
    shapeInput(window);
    if (QWindow* handle = window->windowHandle(); handle && !region.isEmpty())
        handle->installEventFilter(exposeWatcher_.get());
}

void X11OwnWindows::setUndrawnInputRegion(QWidget* window, const QRegion& region) {
    xcb_connection_t* c = qtXcbConnection();
    if (!window || !c) return;
    auto it = standIns_.find(window);
    if (it == standIns_.end()) {
        if (region.isEmpty()) return;
        it = standIns_.insert(window, std::make_shared<X11PointerStandIn>(c, window));
        QObject::connect(window, &QObject::destroyed, exposeWatcher_.get(), [this, window] { standIns_.remove(window); });
    }
    (*it)->setRegion(region);
}

std::unique_ptr<FrameLayer> X11OwnWindows::addFrameLayer(QWidget* window, const QRect& pixels,
                                                          const QList<QImage>& frames, FrameLayer::Schedule schedule) {
    if (!window || !window->isVisible() || !schedule) return nullptr;
    return X11FrameLayer::create(qtXcbConnection(), window, pixels, frames, std::move(schedule), clock_);
}

void X11OwnWindows::reserveScreenEdge(QWidget* window, ScreenEdge edge, const QRectF& strip) {
    if (!window) return;
    const Reservation reservation{edge, strip.isEmpty() ? QRectF() : strip};
    const auto it = reservations_.constFind(window);
    if (it != reservations_.cend() && it->edge == reservation.edge && it->strip == reservation.strip) return;
    if (it == reservations_.cend())
        QObject::connect(window, &QObject::destroyed, exposeWatcher_.get(), [this, window] { reservations_.remove(window); });
    reservations_.insert(window, reservation);
    tellStrut(window);
}

// The struts count from the edges of the root window, the whole X screen, in its pixels; the
// partial form also says along which part of the edge the reservation lies.
void X11OwnWindows::tellStrut(QWidget* window) {
    xcb_connection_t* c = qtXcbConnection();
    if (!c || !window->internalWinId()) return;
    const auto w = xcb_window_t(window->internalWinId());
    const xcb_atom_t partial = atom(c, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t whole = atom(c, "_NET_WM_STRUT");
    const Reservation r = reservations_.value(window);
    const auto root = xcbReply(xcb_get_geometry_reply(
        c, xcb_get_geometry(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root), nullptr));
    if (r.strip.isEmpty() || !root) {
        xcb_delete_property(c, w, partial);
        xcb_delete_property(c, w, whole);
        xcb_flush(c);
        return;
    }
    const qreal scale = window->devicePixelRatioF();
    const double h = primaryHeight();
    const QRect s = QRectF(r.strip.x() * scale, (h - r.strip.y() - r.strip.height()) * scale, r.strip.width() * scale,
                           r.strip.height() * scale)
                        .toAlignedRect();
    std::array<quint32, 12> v{};  // left, right, top, bottom, then each edge's start and end
    const auto clamp = [](int value) { return quint32(std::max(0, value)); };
    switch (r.edge) {
    case ScreenEdge::left:
        v = {clamp(s.right() + 1), 0, 0, 0, clamp(s.top()), clamp(s.bottom()), 0, 0, 0, 0, 0, 0};
        break;
    case ScreenEdge::right:
        v = {0, clamp(root->width - s.left()), 0, 0, 0, 0, clamp(s.top()), clamp(s.bottom()), 0, 0, 0, 0};
        break;
    case ScreenEdge::top:
        v = {0, 0, clamp(s.bottom() + 1), 0, 0, 0, 0, 0, clamp(s.left()), clamp(s.right()), 0, 0};
        break;
    case ScreenEdge::bottom:
        v = {0, 0, 0, clamp(root->height - s.top()), 0, 0, 0, 0, 0, 0, clamp(s.left()), clamp(s.right())};
        break;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, partial, XCB_ATOM_CARDINAL, 32, 12, v.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, whole, XCB_ATOM_CARDINAL, 32, 4, v.data());
    xcb_flush(c);
}

void X11OwnWindows::shapeInput(QWidget* window) {
    xcb_connection_t* c = qtXcbConnection();
    if (!c || !window->internalWinId()) return;
    setWindowShape(c, xcb_window_t(window->internalWinId()), XCB_SHAPE_SK_INPUT, inputRegion(window),
                   window->devicePixelRatioF());
    xcb_flush(c);
}

// xcompmgr works out a window's shadow on every change of its frame, also while the frame is not
// yet mapped, before it has looked at the frame's visual; the shadow it makes then, that of an
// opaque window, stays until the frame changes size. Behind a clear window it darkens all of it
// (a dock window across the screen's edge: a dark band). So once the window manager's frame
// with alpha is mapped under a compositing manager, it is grown beyond its shadow's reach and
// set back: the manager drops the shadow and repaints everywhere it could have lain.
void X11OwnWindows::dropFirstShadow(QWidget* window) {
    xcb_connection_t* c = qtXcbConnection();
    if (!c || !window->internalWinId()) return;
    const auto client = xcb_window_t(window->internalWinId());
    const xcb_window_t frame = topLevelOf(c, client);
    if (frame == client) return;
    // Its map is followed before it is asked for, so that it cannot fall between the two.
    const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, frame, XCB_CW_EVENT_MASK, &structure);
    const auto attributes = xcbReply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr));
    if (attributes && attributes->map_state == XCB_MAP_STATE_UNMAPPED) {
        frameMapWatcher_->waitFor(frame, window);
        xcb_flush(c);
        return;
    }
    frameMapWatcher_->forget(frame);
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c, frame, XCB_CW_EVENT_MASK, &none);
    const auto g = xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
    if (!g || g->depth != 32 || !compositingManagerRuns(c, g->root)) return;
    constexpr uint16_t mask =
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    const uint32_t grown[] = {uint32_t(g->x - kShadowReach), uint32_t(g->y - kShadowReach),
                              uint32_t(g->width + 2 * kShadowReach), uint32_t(g->height + 2 * kShadowReach)};
    const uint32_t back[] = {uint32_t(g->x), uint32_t(g->y), g->width, g->height};
    xcb_configure_window(c, frame, mask, grown);
    xcb_configure_window(c, frame, mask, back);
    xcb_flush(c);
}

void X11OwnWindows::placeBelow(QWidget* window, QWidget* relativeTo) {
    xcb_connection_t* c = qtXcbConnection();
    if (!c) {
        QtOwnWindows::placeBelow(window, relativeTo);
        return;
    }
    // Qt's own connection, so the requests follow the window's creation. The window is made
    // (winId) and stacked before it is mapped, so a compositing manager never sees it on top;
    // Qt's mapping raises it, so it is stacked again in the same flush, before it draws.
    const xcb_window_t sibling = topLevelOf(c, xcb_window_t(relativeTo->winId()));
    const xcb_window_t own = topLevelOf(c, xcb_window_t(window->winId()));
    const uint32_t values[] = {sibling, XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, own, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    if (!window->isVisible()) {
        window->show();
        xcb_configure_window(c, own, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
    xcb_flush(c);
}

}  // namespace platform::x11
