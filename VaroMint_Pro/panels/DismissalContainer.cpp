#include "VaroMint_Pro/panels/DismissalContainer.h"

#include <QEvent>

namespace varomint {

DismissalContainer::DismissalContainer(PanelCoordinator& coordinator, std::optional<QRectF> anchorRect,
                                       std::function<bool()> isAnchorStillHovered, bool retainOriginalFrame,
                                       std::function<void()> onDismiss, std::unique_ptr<QWidget> content,
                                       QWidget* parent)
    : QWidget(parent),
      tracker_(new PanelMouseTrackingView(coordinator, this)) {
    tracker_->configure(anchorRect, std::move(isAnchorStillHovered), retainOriginalFrame, std::move(onDismiss));
    tracker_->lower();
    if (content) {
        content_ = content.release();
        content_->setParent(this);
        content_->installEventFilter(this);
    }
}

QSize DismissalContainer::sizeHint() const { return content_ ? content_->sizeHint() : QSize(0, 0); }

QSize DismissalContainer::minimumSizeHint() const { return content_ ? content_->minimumSizeHint() : QSize(0, 0); }

void DismissalContainer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    tracker_->setGeometry(rect());
    if (content_) content_->setGeometry(rect());
}

bool DismissalContainer::event(QEvent* event) {
    // A change of the content's size reaches whoever measures this container.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QWidget::event(event);
}

}  // namespace varomint
