#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

class QDropEvent;
class QEvent;
class QMouseEvent;

namespace varomint {

// Hands the pointer input that reaches a view drawing its content scaled on to the widget of the
// content drawn under the pointer, as Qt hands it to content laid out unscaled: presses, moves
// and releases (the widget pressed keeps them until the last button goes up), entering and
// leaving (with hover events and the cursor), the wheel, context menus, tooltips and drags.
// What the content leaves unhandled goes on to the view's parent, as it would from the content.
// While it relays, Qt itself finds no widget of the content under the pointer. [main]
class DockContentScalerInput {
public:
    // Maps a point of the view to the content's coordinates.
    using ToContent = std::function<QPointF(QPointF)>;

    DockContentScalerInput(QWidget& view, QWidget& content, ToContent toContent);
    ~DockContentScalerInput();
    DockContentScalerInput(const DockContentScalerInput&) = delete;
    DockContentScalerInput& operator=(const DockContentScalerInput&) = delete;

    // Handles an event the view received; false for one it leaves to the view. An event the
    // content did not accept is left ignored, so that Qt hands it on to the view's parent.
    bool handle(QEvent* event);
    // The pointer is taken off the content (the view goes or gives its content away).
    void detach();

private:
    QWidget* widgetAt(QPointF contentPoint) const;
    QPointF localTo(const QWidget& widget, QPointF contentPoint) const;
    bool mouse(QMouseEvent* event);
    // The event handed to `target` at a point of the content, the way Qt's own delivery goes up
    // to the content and no further; whether some widget accepted it.
    bool forward(QWidget& target, QEvent* event, QPointF contentPoint, QPointF globalPoint);
    void hoverTo(QWidget* widget, QPointF contentPoint, QPointF globalPoint);
    bool toolTip(QEvent* event);
    bool drag(QEvent* event);
    void leaveDrag();
    // Hands a drag event to `target`; it is unanswered when it came back up to the view.
    void sendDrag(QWidget& target, QDropEvent& event);
    // Where a drag at a point of the view goes: a widget of the content that takes drops, else
    // the nearest of the view's ancestors that does.
    QWidget* dropTargetAt(QPointF viewPoint) const;
    QPointF dropPointIn(const QWidget& target, QPointF viewPoint) const;

    QWidget& view_;
    QPointer<QWidget> content_;
    ToContent toContent_;
    QPointer<QWidget> pressed_;  // holds the pointer while a button is down
    QPointer<QWidget> hovered_;
    QPointer<QWidget> dragTarget_;
    QEvent* relayed_ = nullptr;  // the drag event handed on now
    bool bounced_ = false;
    bool wasTransparent_ = false;
    bool stoppedPropagation_ = false;
};

}  // namespace varomint
