#include "VaroMint_Pro/filetray/footer/SectionContentCrossExtent.h"

#include <cmath>

namespace varomint {

SectionContentCrossExtent::SectionContentCrossExtent(double extent, DockPosition dockPosition, QWidget* content,
                                                     QWidget* parent)
    : QWidget(parent), extent_(extent), dockPosition_(dockPosition), content_(content) {
    if (content_) content_->setParent(this);
}

QSize SectionContentCrossExtent::sizeHint() const {
    const int cross = int(std::ceil(extent_));
    const QSize own = content_ ? content_->sizeHint() : QSize(cross, cross);
    return isVertical(dockPosition_) ? QSize(cross, own.height()) : QSize(own.width(), cross);
}

void SectionContentCrossExtent::resizeEvent(QResizeEvent*) {
    if (!content_) return;
    const QRectF bounds = rect();
    const double cross = extent_;
    const QRectF frame = isVertical(dockPosition_)
                             ? QRectF(bounds.center().x() - cross / 2, 0, cross, bounds.height())
                             : QRectF(0, bounds.center().y() - cross / 2, bounds.width(), cross);
    content_->setGeometry(frame.toAlignedRect());
}

}  // namespace varomint
