#include "VaroMint_Pro/filetray/footer/FooterZoneFileSlot.h"

namespace varomint {

FooterZoneFileSlot::FooterZoneFileSlot(double extent, double iconSize, DockPosition dockPosition, QWidget* content,
                                       QWidget* parent)
    : QWidget(parent), extent_(extent), iconSize_(iconSize), dockPosition_(dockPosition), content_(content) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (content_) content_->setParent(this);
    setMetrics(extent, iconSize, dockPosition);
}

QSizeF FooterZoneFileSlot::slotSize(double extent, double iconSize, DockPosition dockPosition) {
    return isVertical(dockPosition) ? QSizeF(iconSize, extent) : QSizeF(extent, iconSize);
}

QRectF FooterZoneFileSlot::contentRect(const QSizeF& slot, double iconSize) {
    return {(slot.width() - iconSize) / 2, (slot.height() - iconSize) / 2, iconSize, iconSize};
}

void FooterZoneFileSlot::setMetrics(double extent, double iconSize, DockPosition dockPosition) {
    extent_ = extent;
    iconSize_ = iconSize;
    dockPosition_ = dockPosition;
    resize(slotSize(extent_, iconSize_, dockPosition_).toSize());
    if (content_) content_->setGeometry(contentRect(size(), iconSize_).toRect());
}

void FooterZoneFileSlot::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (content_) content_->setGeometry(contentRect(size(), iconSize_).toRect());
}

QSize FooterZoneFileSlot::sizeHint() const { return slotSize(extent_, iconSize_, dockPosition_).toSize(); }

}  // namespace varomint
