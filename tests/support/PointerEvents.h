#pragma once

#include <QEvent>
#include <QPoint>
#include <QPointF>

class QWidget;

namespace pointer {

// Pointer events as the window system hands them to a widget: the position in the widget's own
// coordinates, the global one where the widget shows that point. Those that one event makes
// tell whether the widget accepted it.

// The middle of the widget, where a click on it lands.
QPointF centre(const QWidget& widget);

// `button` is the one that changed (none for a move), `held` those down after the event.
bool send(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers modifiers = {});
bool press(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
bool release(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {});
// A press and its release at one point.
void click(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
// A press and its release in the middle of the widget.
void click(QWidget& widget, Qt::MouseButton button = Qt::LeftButton);
// The pointer moving with `held` down; with none, hovering.
bool move(QWidget& widget, QPointF at, Qt::MouseButtons held = {});

// Events handed to the window of `window` (a top-level widget) at a point of it, as the window
// system hands them to Qt: Qt routes them to the child under the point as it routes real ones.
bool sendToWindow(QWidget& window, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers = {});
bool wheelInWindow(QWidget& window, QPointF at, QPoint angleDelta);
void leaveWindow(QWidget& window);

// A turn of the wheel, or a swipe on a trackpad (its pixels and phase), over `at`.
bool wheel(QWidget& widget, QPointF at, QPoint angleDelta, QPoint pixelDelta = {},
           Qt::ScrollPhase phase = Qt::NoScrollPhase, bool inverted = false);

// The pointer coming over the widget at `at`, or at its middle, and leaving it.
void enter(QWidget& widget, QPointF at);
void enter(QWidget& widget);
void leave(QWidget& widget);

}  // namespace pointer
