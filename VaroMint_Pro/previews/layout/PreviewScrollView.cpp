#include "VaroMint_Pro/previews/layout/PreviewScrollView.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <cstdlib>

namespace varomint {

PreviewScrollView::PreviewScrollView(Qt::Orientation axis, QWidget* parent) : QScrollArea(parent), axis_(axis) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
}

void PreviewScrollView::setAxis(Qt::Orientation axis) {
    axis_ = axis;
    (axis_ == Qt::Horizontal ? verticalScrollBar() : horizontalScrollBar())->setValue(0);
}

void PreviewScrollView::wheelEvent(QWheelEvent* event) {
    // Whichever way the wheel turns, it moves the content along the view's own axis.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    const QPoint delta = pixels.isNull() ? angle : pixels;
    const int amount = std::abs(delta.x()) >= std::abs(delta.y()) ? delta.x() : delta.y();
    QScrollBar* bar = axis_ == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    const int step = pixels.isNull() ? amount * bar->singleStep() / 40 : amount;
    bar->setValue(bar->value() - step);
    event->accept();
}

void PreviewScrollView::scrollContentsBy(int dx, int dy) {
    QScrollBar* locked = axis_ == Qt::Horizontal ? verticalScrollBar() : horizontalScrollBar();
    if (locked->value() != 0) {
        locked->setValue(0);
        return;
    }
    QScrollArea::scrollContentsBy(dx, dy);
}

}  // namespace varomint
