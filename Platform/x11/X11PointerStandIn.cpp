#include "Platform/x11/X11PointerStandIn.h"

#include "Platform/x11/WindowShape.h"
#include "Platform/x11/TopLevelWindow.h"
#include "Platform/x11/XcbReply.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <xcb/shape.h>

namespace platform::x11 {

X11PointerStandIn::X11PointerStandIn(xcb_connection_t* connection, QWidget* window) : c_(connection), window_(window) {
    window->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

X11PointerStandIn::~X11PointerStandIn() {
    if (qApp) qApp->removeNativeEventFilter(this);
    if (standIn_ != XCB_NONE) {
        xcb_destroy_window(c_, standIn_);
        xcb_flush(c_);
    }
}

void X11PointerStandIn::setRegion(const QRegion& region) {
    if (region == region_) return;
    region_ = region;
    place();
}

bool X11PointerStandIn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::Move ||
         event->type() == QEvent::WinIdChange))
        place();
    return false;
}

void X11PointerStandIn::place() {
    const bool shows = window_ && window_->isVisible() && window_->internalWinId() && !region_.isEmpty();
    if (!shows) {
        if (mapped_) xcb_unmap_window(c_, standIn_);
        mapped_ = false;
        xcb_flush(c_);
        return;
    }
    const xcb_window_t own = xcb_window_t(window_->internalWinId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const auto origin = xcbReply(xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, own, root, 0, 0), nullptr));
    if (!origin) return;
    const qreal scale = window_->devicePixelRatioF();
    const QRect bounds = region_.boundingRect();
    const QRect pixels(QPoint(qFloor(bounds.left() * scale), qFloor(bounds.top() * scale)),
                       QPoint(qCeil((bounds.right() + 1) * scale) - 1, qCeil((bounds.bottom() + 1) * scale) - 1));
    const uint32_t geometry[] = {uint32_t(origin->dst_x + pixels.x()), uint32_t(origin->dst_y + pixels.y()),
                                 uint32_t(pixels.width()), uint32_t(pixels.height())};
    constexpr uint16_t geometryMask =
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    if (standIn_ == XCB_NONE) {
        standIn_ = xcb_generate_id(c_);
        // Unmanaged: the window manager neither frames nor moves it.
        const uint32_t values[] = {1, XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW |
                                          XCB_EVENT_MASK_POINTER_MOTION};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, standIn_, root, qint16(geometry[0]), qint16(geometry[1]),
                          quint16(geometry[2]), quint16(geometry[3]), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    } else {
        xcb_configure_window(c_, standIn_, geometryMask, geometry);
    }
    // A part of several rectangles takes the pointer in those only.
    setWindowShape(c_, standIn_, XCB_SHAPE_SK_BOUNDING, region_.rectCount() > 1 ? region_.translated(-bounds.topLeft()) : QRegion(),
                   scale);
    // Just above the window, which it stands in for.
    const uint32_t stacking[] = {topLevelOf(c_, own), XCB_STACK_MODE_ABOVE};
    if (!mapped_) xcb_map_window(c_, standIn_);
    mapped_ = true;
    xcb_configure_window(c_, standIn_, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, stacking);
    xcb_flush(c_);
}

bool X11PointerStandIn::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (standIn_ == XCB_NONE || !window_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_MOTION_NOTIFY && type != XCB_ENTER_NOTIFY && type != XCB_LEAVE_NOTIFY) return false;
    // Enter, leave and motion events share their layout.
    const auto* pointer = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
    if (pointer->event != standIn_) return false;
    const qreal scale = window_->devicePixelRatioF();
    const QPointF global(pointer->root_x / scale, pointer->root_y / scale);
    const QPointF local = window_->mapFromGlobal(global.toPoint());
    if (type == XCB_LEAVE_NOTIFY) {
        QEvent leave(QEvent::Leave);
        hand(leave);
    } else {
        if (type == XCB_ENTER_NOTIFY) {
            QEnterEvent enter(local, local, global);
            hand(enter);
        }
        QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        hand(move);
    }
    return true;
}

void X11PointerStandIn::hand(QEvent& event) {
    if (QWindow* handle = window_ ? window_->windowHandle() : nullptr) QCoreApplication::sendEvent(handle, &event);
}

}  // namespace platform::x11
