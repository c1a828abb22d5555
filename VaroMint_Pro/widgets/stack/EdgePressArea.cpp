#include "VaroMint_Pro/widgets/stack/EdgePressArea.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace varomint {

EdgePressArea::EdgePressArea(QWidget* tile, std::function<DockPosition()> edge, double extent)
    : QObject(tile), tile_(tile), edge_(std::move(edge)), extent_(extent) {
    tile->installEventFilter(this);
    attach();
}

QRectF EdgePressArea::area() const {
    if (!tile_) return {};
    const QRectF r = tile_->rect();
    switch (edge_ ? edge_() : DockPosition::bottom) {
    case DockPosition::bottom: return r.adjusted(0, 0, 0, extent_);
    case DockPosition::top: return r.adjusted(0, -extent_, 0, 0);
    case DockPosition::left: return r.adjusted(-extent_, 0, 0, 0);
    case DockPosition::right: return r.adjusted(0, 0, extent_, 0);
    }
    return r;
}

void EdgePressArea::attach() {
    QWindow* window = tile_ && tile_->window() ? tile_->window()->windowHandle() : nullptr;
    if (window == window_) return;
    if (window_) window_->removeEventFilter(this);
    forwarding_ = false;
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

// The window hands its events in its own coordinates, which are those of its top-level widget.
QPointF EdgePressArea::localOf(const QMouseEvent& event) const {
    return tile_->mapFrom(tile_->window(), event.position());
}

void EdgePressArea::forward(const QMouseEvent& event) {
    const QPointF local = localOf(event);
    QMouseEvent handed(event.type() == QEvent::MouseButtonDblClick ? QEvent::MouseButtonPress : event.type(), local,
                       event.position(), event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                       event.pointingDevice());
    QCoreApplication::sendEvent(tile_, &handed);
}

bool EdgePressArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tile_) {
        if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) attach();
        return QObject::eventFilter(watched, event);
    }
    if (watched != window_ || !tile_) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (!forwarding_) {
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
        if (!tile_->isVisible() || !tile_->isEnabled()) return false;
        const QPointF local = localOf(mouse);
        // The tile's own rectangle reaches it the usual way.
        if (QRectF(tile_->rect()).contains(local) || !area().contains(local)) return false;
        forwarding_ = true;
    }
    if (type == QEvent::MouseButtonRelease && mouse.buttons() == Qt::NoButton) forwarding_ = false;
    forward(mouse);
    return true;
}

}  // namespace varomint
