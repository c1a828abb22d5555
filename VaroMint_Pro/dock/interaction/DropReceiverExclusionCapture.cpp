#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionCapture.h"

#include "VaroMint_Pro/dock/interaction/DropReceiverExclusionStore.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"

#include <QEvent>
#include <QWidget>

namespace varomint {

DropReceiverExclusionCapture::DropReceiverExclusionCapture(QWidget* view, DropReceiverExclusionStore* store, QString id)
    : QObject(view), view_(view), store_(store), id_(std::move(id)) {
    view->installEventFilter(this);
    // The frame moves with the view's ancestors too, as the row lays its tiles out.
    new FrameCapture(view, [self = QPointer<DropReceiverExclusionCapture>(this)](const QRectF&) {
        if (self) self->report();
    });
    report();
}

DropReceiverExclusionCapture::~DropReceiverExclusionCapture() {
    if (store_) store_->setRect(id_, std::nullopt);
}

void DropReceiverExclusionCapture::setActive(bool active) {
    active_ = active;
    report();
}

void DropReceiverExclusionCapture::report() {
    if (!store_) return;
    if (!view_ || !active_ || !view_->isVisible()) {
        store_->setRect(id_, std::nullopt);
        return;
    }
    const QWidget* window = view_->window();
    store_->setRect(id_, QRectF(QRect(view_->mapTo(window, QPoint(0, 0)), view_->size())));
}

bool DropReceiverExclusionCapture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_) switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: report(); break;
        default: break;
        }
    return QObject::eventFilter(watched, event);
}

}  // namespace varomint
