#include "VaroMint_Pro/dock/view/DockContentScalerInput.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <utility>
#include <vector>

namespace varomint {

namespace {

using Chain = std::vector<QPointer<QWidget>>;

// `widget` and its ancestors up to `top`, the widget first.
Chain chainUpTo(QWidget* widget, const QWidget* top) {
    Chain chain;
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        chain.emplace_back(w);
        if (w == top) break;
    }
    return chain;
}

bool holds(const Chain& chain, const QWidget* widget) {
    for (const QPointer<QWidget>& w : chain)
        if (w == widget) return true;
    return false;
}

}  // namespace

DockContentScalerInput::DockContentScalerInput(QWidget& view, QWidget& content, ToContent toContent)
    : view_(view), content_(&content), toContent_(std::move(toContent)) {
    // Qt finds the view under the pointer, never the content laid out where it is not drawn;
    // what the content is handed stops at it and comes back here.
    wasTransparent_ = content.testAttribute(Qt::WA_TransparentForMouseEvents);
    stoppedPropagation_ = content.testAttribute(Qt::WA_NoMousePropagation);
    content.setAttribute(Qt::WA_TransparentForMouseEvents);
    content.setAttribute(Qt::WA_NoMousePropagation);
}

DockContentScalerInput::~DockContentScalerInput() {
    if (!content_) return;
    content_->setAttribute(Qt::WA_TransparentForMouseEvents, wasTransparent_);
    content_->setAttribute(Qt::WA_NoMousePropagation, stoppedPropagation_);
}

void DockContentScalerInput::detach() {
    pressed_ = nullptr;
    leaveDrag();
    hoverTo(nullptr, {}, {});
}

void DockContentScalerInput::leaveDrag() {
    const QPointer<QWidget> target = dragTarget_;
    dragTarget_ = nullptr;
    if (!target) return;
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(target, &leave);
}

QWidget* DockContentScalerInput::widgetAt(QPointF contentPoint) const {
    if (!content_ || !content_->rect().contains(contentPoint.toPoint())) return nullptr;
    QWidget* child = content_->childAt(contentPoint.toPoint());
    return child ? child : content_.data();
}

QPointF DockContentScalerInput::localTo(const QWidget& widget, QPointF contentPoint) const {
    return &widget == content_ ? contentPoint : widget.mapFrom(content_, contentPoint);
}

bool DockContentScalerInput::handle(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return mouse(static_cast<QMouseEvent*>(event));
    case QEvent::Enter: {
        const auto* enter = static_cast<QEnterEvent*>(event);
        if (!pressed_) hoverTo(widgetAt(toContent_(enter->position())), toContent_(enter->position()), enter->globalPosition());
        return false;
    }
    case QEvent::Leave:
        if (!pressed_) hoverTo(nullptr, {}, {});
        return false;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPointF at = toContent_(wheel->position());
        bool accepted = false;
        const QPointer<QWidget> view(&view_);
        // Handed up the content as Qt hands a wheel turn up to the first widget that takes it.
        for (const QPointer<QWidget>& w : chainUpTo(widgetAt(at), content_)) {
            if (!w || !view) break;
            QWheelEvent step(localTo(*w, at), wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                             wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                             Qt::MouseEventNotSynthesized, wheel->pointingDevice());
            QCoreApplication::sendEvent(w, &step);
            if ((accepted = step.isAccepted())) break;
        }
        wheel->setAccepted(accepted);
        return true;
    }
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        const QPointF at = toContent_(menu->pos());
        QWidget* target = widgetAt(at);
        const bool accepted = target && forward(*target, event, at, menu->globalPos());
        menu->setAccepted(accepted);
        return true;
    }
    case QEvent::ToolTip:
        return toolTip(event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return drag(event);
    default:
        return false;
    }
}

bool DockContentScalerInput::mouse(QMouseEvent* event) {
    const QPointF at = toContent_(event->position());
    const QPointF global = event->globalPosition();
    const QEvent::Type type = event->type();
    const bool buttonDown = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    QWidget* target = nullptr;
    if (pressed_) {
        target = pressed_;
    } else {
        target = widgetAt(at);
        hoverTo(target, at, global);
        if (buttonDown) pressed_ = target;
    }
    const QPointer<QWidget> view(&view_);
    const bool accepted = target && forward(*target, event, at, global);
    if (!view) return true;  // the content's answer took the view away
    event->setAccepted(accepted);
    if (type == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) {
        // As Qt does, the widget under the pointer is entered once the last button is up.
        pressed_ = nullptr;
        hoverTo(widgetAt(at), at, global);
    }
    return true;
}

bool DockContentScalerInput::forward(QWidget& target, QEvent* event, QPointF contentPoint, QPointF globalPoint) {
    const QPointF local = localTo(target, contentPoint);
    if (event->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<const QContextMenuEvent*>(event);
        QContextMenuEvent handed(menu->reason(), local.toPoint(), globalPoint.toPoint(), menu->modifiers());
        QCoreApplication::sendEvent(&target, &handed);
        return handed.isAccepted();
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    QMouseEvent handed(mouse->type(), local, mouse->scenePosition(), globalPoint, mouse->button(), mouse->buttons(),
                       mouse->modifiers(), mouse->pointingDevice());
    handed.setTimestamp(mouse->timestamp());
    QCoreApplication::sendEvent(&target, &handed);
    return handed.isAccepted();
}

void DockContentScalerInput::hoverTo(QWidget* widget, QPointF contentPoint, QPointF globalPoint) {
    if (widget == hovered_) return;
    const Chain left = chainUpTo(hovered_, content_);
    const Chain entered = chainUpTo(widget, content_);
    hovered_ = widget;
    // Left from the innermost out, entered from the outermost in, as Qt dispatches them.
    for (const QPointer<QWidget>& w : left) {
        if (!w || holds(entered, w)) continue;
        w->setAttribute(Qt::WA_UnderMouse, false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
        if (w && w->testAttribute(Qt::WA_Hover)) {
            QHoverEvent hover(QEvent::HoverLeave, QPointF(-1, -1), globalPoint, localTo(*w, contentPoint));
            QCoreApplication::sendEvent(w, &hover);
        }
    }
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        const QPointer<QWidget>& w = *it;
        if (!w || holds(left, w)) continue;
        w->setAttribute(Qt::WA_UnderMouse, true);
        const QPointF local = localTo(*w, contentPoint);
        QEnterEvent enter(local, w->mapTo(w->window(), local), globalPoint);
        QCoreApplication::sendEvent(w, &enter);
        if (w && w->testAttribute(Qt::WA_Hover)) {
            QHoverEvent hover(QEvent::HoverEnter, local, globalPoint, QPointF(-1, -1));
            QCoreApplication::sendEvent(w, &hover);
        }
    }
    // The cursor the entered widget asks for.
    for (const QPointer<QWidget>& w : entered)
        if (w && w->testAttribute(Qt::WA_SetCursor)) return view_.setCursor(w->cursor());
    view_.unsetCursor();
}

bool DockContentScalerInput::toolTip(QEvent* event) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QPointF at = toContent_(help->pos());
    for (const QPointer<QWidget>& w : chainUpTo(widgetAt(at), content_)) {
        if (!w->toolTip().isEmpty()) {
            QToolTip::showText(help->globalPos(), w->toolTip(), w, {}, w->toolTipDuration());
            help->accept();
            return true;
        }
    }
    help->ignore();
    return true;
}

QWidget* DockContentScalerInput::dropTargetAt(QPointF viewPoint) const {
    for (const QPointer<QWidget>& w : chainUpTo(widgetAt(toContent_(viewPoint)), content_))
        if (w->acceptDrops()) return w;
    // As Qt finds a drop site: the nearest ancestor that takes drops, the window at most.
    QWidget* w = view_.parentWidget();
    while (w && !w->isWindow() && !w->acceptDrops()) w = w->parentWidget();
    return w && w->acceptDrops() ? w : nullptr;
}

QPointF DockContentScalerInput::dropPointIn(const QWidget& target, QPointF viewPoint) const {
    if (content_ && (&target == content_ || content_->isAncestorOf(&target))) return localTo(target, toContent_(viewPoint));
    return view_.mapTo(&target, viewPoint);
}

void DockContentScalerInput::sendDrag(QWidget& target, QDropEvent& event) {
    QEvent* const outer = relayed_;
    relayed_ = &event;
    bounced_ = false;
    QCoreApplication::sendEvent(&target, &event);
    relayed_ = outer;
    if (std::exchange(bounced_, false)) event.setAccepted(false);
}

bool DockContentScalerInput::drag(QEvent* event) {
    if (event == relayed_) {
        // Qt hands a drag the content left up to its parents, this view among them: it ends
        // here, unanswered, as it would have ended at the content.
        bounced_ = true;
        event->accept();
        return true;
    }
    if (event->type() == QEvent::DragLeave) {
        leaveDrag();
        return true;
    }
    auto* drag = static_cast<QDropEvent*>(event);
    const QPointF at = drag->position();
    const QPointer<QWidget> view(&view_);
    QPointer<QWidget> target = event->type() == QEvent::Drop && dragTarget_ ? dragTarget_.data() : dropTargetAt(at);
    if (event->type() == QEvent::DragEnter || target != dragTarget_) leaveDrag();
    if (!view) return true;
    if (!target) {
        drag->ignore();
        return true;
    }
    // Qt hands a drag's moves and its drop to the widget that took its entry, whoever they are
    // sent to: the widget under the pointer is entered again, so that they reach it.
    dragTarget_ = target;
    QDragEnterEvent enter(dropPointIn(*target, at).toPoint(), drag->possibleActions(), drag->mimeData(), drag->buttons(),
                          drag->modifiers());
    sendDrag(*target, enter);
    if (!view || !target) return true;
    drag->setAccepted(enter.isAccepted());
    drag->setDropAction(enter.dropAction());
    if (event->type() == QEvent::DragEnter) return true;
    if (event->type() == QEvent::Drop) {
        dragTarget_ = nullptr;
        QDropEvent handed(dropPointIn(*target, at), drag->possibleActions(), drag->mimeData(), drag->buttons(),
                          drag->modifiers());
        sendDrag(*target, handed);
        drag->setAccepted(handed.isAccepted());
        drag->setDropAction(handed.dropAction());
        return true;
    }
    QDragMoveEvent handed(dropPointIn(*target, at).toPoint(), drag->possibleActions(), drag->mimeData(), drag->buttons(),
                          drag->modifiers());
    handed.setDropAction(drag->dropAction());
    handed.setAccepted(drag->isAccepted());
    sendDrag(*target, handed);
    drag->setAccepted(handed.isAccepted());
    drag->setDropAction(handed.dropAction());
    return true;
}

}  // namespace varomint
