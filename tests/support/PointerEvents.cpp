#include "support/PointerEvents.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QRectF>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace pointer {

QPointF centre(const QWidget& widget) { return QRectF(widget.rect()).center(); }

bool send(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

bool press(QWidget& widget, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    return send(widget, QEvent::MouseButtonPress, at, button, button, modifiers);
}

bool release(QWidget& widget, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    return send(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

void click(QWidget& widget, QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    press(widget, at, button, modifiers);
    release(widget, at, button, modifiers);
}

void click(QWidget& widget, Qt::MouseButton button) { click(widget, centre(widget), button); }

bool move(QWidget& widget, QPointF at, Qt::MouseButtons held) {
    return send(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

bool sendToWindow(QWidget& window, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, at, at, window.mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
    return event.isAccepted();
}

bool wheelInWindow(QWidget& window, QPointF at, QPoint angleDelta) {
    QWheelEvent event(at, window.mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
    return event.isAccepted();
}

void leaveWindow(QWidget& window) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

bool wheel(QWidget& widget, QPointF at, QPoint angleDelta, QPoint pixelDelta, Qt::ScrollPhase phase, bool inverted) {
    QWheelEvent event(at, widget.mapToGlobal(at), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier, phase,
                      inverted);
    QCoreApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

void enter(QWidget& widget, QPointF at) {
    QEnterEvent event(at, widget.mapTo(widget.window(), at), widget.mapToGlobal(at));
    QCoreApplication::sendEvent(&widget, &event);
}

void enter(QWidget& widget) { enter(widget, centre(widget)); }

void leave(QWidget& widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

}  // namespace pointer
