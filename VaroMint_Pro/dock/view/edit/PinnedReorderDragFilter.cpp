#include "VaroMint_Pro/dock/view/edit/PinnedReorderDragFilter.h"

#include "VaroMint_Pro/dock/navigation/DockKeyboardNavCoordinator.h"

#include <QChildEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QWidget>

namespace varomint {

PinnedReorderDragFilter::PinnedReorderDragFilter(QWidget* tile, DockKeyboardNavCoordinator* coordinator,
                                                 PinnedReorderDragGesture::Config config,
                                                 PinnedReorderDragGesture::Callbacks callbacks,
                                                 std::function<void()> armHaptic)
    : QObject(tile), tile_(tile), gesture_(coordinator, std::move(config), std::move(callbacks), std::move(armHaptic)) {
    watch(tile);
    if (coordinator)
        connect(coordinator, &DockKeyboardNavCoordinator::draggingIDChanged, this, &PinnedReorderDragFilter::updateOpacity);
    updateOpacity();
}

void PinnedReorderDragFilter::updateOpacity() {
    if (!tile_) return;
    const double opacity = gesture_.opacity();
    // The dimming is an effect of its own; a tile that draws through another effect keeps it.
    if (!dimming_ && opacity < 1 && !tile_->graphicsEffect()) {
        dimming_ = new QGraphicsOpacityEffect(tile_);
        tile_->setGraphicsEffect(dimming_);
    }
    if (dimming_) dimming_->setOpacity(opacity);
}

void PinnedReorderDragFilter::watch(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* inner : widget->findChildren<QWidget*>()) inner->installEventFilter(this);
}

// Events are only watched, never taken. A move or release may reorder the row, which replaces the
// tile and with it this filter: nothing of it is touched after the gesture has been told.
bool PinnedReorderDragFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!tile_ || !widget || (widget != tile_ && !tile_->isAncestorOf(widget))) return false;
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) watch(child);
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || pressed_) break;
        pressed_ = true;
        pressGlobal_ = lastGlobal_ = mouse->globalPosition();
        gesture_.changed({0, 0}, tile_->mapFromGlobal(mouse->globalPosition()));
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressed_ || mouse->globalPosition() == lastGlobal_) break;
        lastGlobal_ = mouse->globalPosition();
        const QPointF moved = mouse->globalPosition() - pressGlobal_;
        gesture_.changed({moved.x(), moved.y()}, tile_->mapFromGlobal(mouse->globalPosition()));
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressed_ || mouse->button() != Qt::LeftButton) break;
        pressed_ = false;
        gesture_.ended();
        return false;
    }
    default: break;
    }
    return false;
}

}  // namespace varomint
