#include "Platform/windows/WindowEventRouter.h"

#include "Platform/exec/Clock.h"
#include "Platform/input/Constants.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <chrono>

namespace platform {

namespace {

qint64 buttonNumberOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return 0;
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: {
        // Further buttons count on from 3 in Qt's order (back, forward, ...).
        qint64 n = 0;
        for (auto bits = quint32(button); bits > 1; bits >>= 1) ++n;
        return n;
    }
    }
}

// The button a drag is counted under: left before right before the others.
Qt::MouseButton draggingButton(Qt::MouseButtons held) {
    if (held & Qt::LeftButton) return Qt::LeftButton;
    if (held & Qt::RightButton) return Qt::RightButton;
    for (quint32 bit = 4; bit; bit <<= 1)
        if (quint32(held) & bit) return Qt::MouseButton(bit);
    return Qt::NoButton;
}

quint32 typeOf(qint64 buttonNumber, quint32 left, quint32 right, quint32 other) {
    return buttonNumber == 0 ? left : buttonNumber == 1 ? right : other;
}

quint64 modifierFlagsOf(Qt::KeyboardModifiers m) {
    quint64 out = 0;
    if (m & Qt::ShiftModifier) out |= kCGEventFlagMaskShift;
    if (m & Qt::ControlModifier) out |= kCGEventFlagMaskControl;
    if (m & Qt::AltModifier) out |= kCGEventFlagMaskAlternate;
    if (m & Qt::MetaModifier) out |= kCGEventFlagMaskCommand;
    return out;
}

bool isPointerEvent(QEvent::Type type) {
    return type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

}  // namespace

WindowEventRouter::WindowEventRouter(const Clock& clock) : clock_(clock) {}

WindowEventRouter::~WindowEventRouter() {
    if (installed_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void WindowEventRouter::track(QWidget* window) {
    if (!installed_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        installed_ = true;
    }
    Entry& entry = entries_[window];
    if (entry.window) return;
    entry.window = window;
    connect(window, &QObject::destroyed, this, [this, window] { entries_.remove(window); });
}

void WindowEventRouter::forgetIfIdle(const QWidget* window) {
    const auto it = entries_.find(window);
    if (it == entries_.end() || it->filter || !it->inputRegion.isEmpty()) return;
    if (it->window) disconnect(it->window, &QObject::destroyed, this, nullptr);
    entries_.erase(it);
}

void WindowEventRouter::setFilter(QWidget* window, OwnWindows::EventFilter filter) {
    if (!window) return;
    if (filter) {
        track(window);
        entries_[window].filter = std::move(filter);
    } else if (const auto it = entries_.find(window); it != entries_.end()) {
        it->filter = {};
        forgetIfIdle(window);
    }
}

void WindowEventRouter::setInputRegion(QWidget* window, const QRegion& region) {
    if (!window) return;
    if (!region.isEmpty()) {
        track(window);
        entries_[window].inputRegion = region;
    } else if (const auto it = entries_.find(window); it != entries_.end()) {
        it->inputRegion = {};
        forgetIfIdle(window);
    }
}

QRegion WindowEventRouter::inputRegion(const QWidget* window) const {
    const auto it = entries_.constFind(window);
    return it == entries_.cend() ? QRegion() : it->inputRegion;
}

WindowEventRouter::Entry* WindowEventRouter::entryFor(QObject* watched) {
    for (Entry& entry : entries_)
        if (entry.window && entry.window->windowHandle() == watched) return &entry;
    return nullptr;
}

qint64 WindowEventRouter::clickCount(qint64 buttonNumber, double now, QPointF where) {
    const double interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const bool again = lastClick_.buttonNumber == buttonNumber && now - lastClick_.at <= interval &&
                       (where - lastClick_.where).manhattanLength() <= distance;
    lastClick_ = {buttonNumber, now, where, again ? lastClick_.count + 1 : 1};
    return lastClick_.count;
}

std::optional<WindowEvent> WindowEventRouter::windowEvent(const QWidget* window, const QMouseEvent& e) {
    if (!window) return std::nullopt;
    WindowEvent out;
    const QPointF p = e.position();
    out.locationInWindow = {p.x(), window->height() - p.y()};
    out.modifierFlags = modifierFlagsOf(e.modifiers());
    out.timestamp = std::chrono::duration<double>(clock_.uptime()).count();
    out.windowNumber = window->internalWinId() ? quint32(window->internalWinId()) : 0;
    switch (e.type()) {
    case QEvent::MouseMove: {
        const Qt::MouseButton held = draggingButton(e.buttons());
        if (held == Qt::NoButton) {
            out.type = kNSEventTypeMouseMoved;
            break;
        }
        out.buttonNumber = buttonNumberOf(held);
        out.type = typeOf(out.buttonNumber, kNSEventTypeLeftMouseDragged, kNSEventTypeRightMouseDragged,
                          kNSEventTypeOtherMouseDragged);
        break;
    }
    case QEvent::MouseButtonPress:
        out.buttonNumber = buttonNumberOf(e.button());
        out.type = typeOf(out.buttonNumber, kNSEventTypeLeftMouseDown, kNSEventTypeRightMouseDown,
                          kNSEventTypeOtherMouseDown);
        out.clickCount = clickCount(out.buttonNumber, out.timestamp, e.globalPosition());
        break;
    case QEvent::MouseButtonRelease:
        out.buttonNumber = buttonNumberOf(e.button());
        out.type = typeOf(out.buttonNumber, kNSEventTypeLeftMouseUp, kNSEventTypeRightMouseUp, kNSEventTypeOtherMouseUp);
        out.clickCount = lastClick_.buttonNumber == out.buttonNumber ? lastClick_.count : 1;
        break;
    default: return std::nullopt;
    }
    return out;
}

bool WindowEventRouter::deliverRelocated(QWindow* target, const QWidget* window, const QMouseEvent& e,
                                         QPointF locationInWindow) {
    const QPointF local(locationInWindow.x(), window->height() - locationInWindow.y());
    const QPointF global = e.globalPosition() + (local - e.position());
    QMouseEvent copy(e.type(), local, local, global, e.button(), e.buttons(), e.modifiers(), e.pointingDevice());
    copy.setTimestamp(e.timestamp());
    delivering_ = true;
    QCoreApplication::sendEvent(target, &copy);
    delivering_ = false;
    return true;
}

bool WindowEventRouter::eventFilter(QObject* watched, QEvent* event) {
    if (delivering_ || !isPointerEvent(event->type()) || !watched->isWindowType()) return false;
    Entry* entry = entryFor(watched);
    if (!entry) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Outside the input region the window is not there for the pointer; a press inside keeps
    // its drags and its release, as the window system's grab does.
    if (!entry->inputRegion.isEmpty()) {
        // The point lies in the pixel it falls into, not in the nearest one.
        const QPointF at = mouse->position();
        const bool inside = entry->inputRegion.contains(QPoint(qFloor(at.x()), qFloor(at.y())));
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        const bool grabbed = entry->grabbed;
        if (press && (inside || grabbed)) entry->grabbed = true;
        else if (event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton) entry->grabbed = false;
        if (!inside && !grabbed) return true;
    }
    if (!entry->filter) return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        const EventDisposition d = entry->lastPress;
        if (d.kind() == EventDisposition::Kind::relocate)
            return deliverRelocated(static_cast<QWindow*>(watched), entry->window, *mouse, d.location());
        return d.kind() == EventDisposition::Kind::drop;
    }
    const std::optional<WindowEvent> e = windowEvent(entry->window, *mouse);
    if (!e) return false;
    // The filter may replace or remove itself, or close the window.
    const OwnWindows::EventFilter filter = entry->filter;
    const QPointer<QWidget> window = entry->window;
    const EventDisposition d = filter(*e);
    if (!window) return true;
    if (event->type() == QEvent::MouseButtonPress)
        if (Entry* still = entryFor(watched)) still->lastPress = d;
    switch (d.kind()) {
    case EventDisposition::Kind::forward: return false;
    case EventDisposition::Kind::drop: return true;
    case EventDisposition::Kind::relocate:
        return deliverRelocated(static_cast<QWindow*>(watched), window, *mouse, d.location());
    }
    return false;
}

}  // namespace platform
