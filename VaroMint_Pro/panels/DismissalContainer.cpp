#include "VaroMint_Pro/panels/DismissalContainer.h"

#include "VaroMint_Pro/panels/PanelContentSize.h"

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

// The content's own limits hold for the container too: a drawer of fixed width is measured at it.
QSize DismissalContainer::sizeHint() const { return content_ ? panelContentSize(*content_) : QSize(0, 0); }

QSize DismissalContainer::minimumSizeHint() const {
    return content_ ? content_->minimumSizeHint().expandedTo(content_->minimumSize()) : QSize(0, 0);
}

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
