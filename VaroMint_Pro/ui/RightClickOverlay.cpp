#include "VaroMint_Pro/ui/RightClickOverlay.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWindow>

#include <utility>

namespace varomint {

RightClickOverlay::RightClickOverlay(Action action, QWidget* parent) : QWidget(parent), action_(std::move(action)) {
    // Hit testing passes through; the claim happens where the window receives the press.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    // Watching the application lets the overlay see a press as its window receives it, before
    // the window hands it to the widget under the pointer.
    QCoreApplication::instance()->installEventFilter(this);
}

RightClickOverlay::~RightClickOverlay() = default;

void RightClickOverlay::setAction(Action action) { action_ = std::move(action); }

bool RightClickOverlay::claims(const QPointF& globalPosition) const {
    if (!isVisible()) return false;
    const QPoint local = mapFromGlobal(globalPosition).toPoint();
    if (!rect().contains(local)) return false;
    // A sibling laid over the parent keeps its own presses.
    QWidget* top = window();
    QWidget* hit = top->childAt(top->mapFromGlobal(globalPosition).toPoint());
    if (!hit) hit = top;
    QWidget* host = parentWidget();
    return host && (hit == host || host->isAncestorOf(hit));
}

bool RightClickOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window || window != this->window()->windowHandle()) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) return false;
    if (type == QEvent::MouseButtonRelease) return std::exchange(swallowRelease_, false);
    if (!claims(mouse->globalPosition())) return false;
    // The second press of a double click arrives as a press and then as a double click.
    if (type == QEvent::MouseButtonDblClick) return true;
    swallowRelease_ = true;
    // The action may delete this overlay.
    const Action action = action_;
    if (action) action();
    return true;
}

}  // namespace varomint
