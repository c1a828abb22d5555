#include "Quellarix/overlay/TopmostWindow.h"

#include "Quellarix/windowserver/ScreenCoordinates.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace quellarix {

TopmostWindow::TopmostWindow(const QRectF& frame)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(false);
    setGeometry(ScreenCoordinates::flipRect(frame).toRect());
}

TopmostWindow::~TopmostWindow() = default;

void TopmostWindow::setContent(std::unique_ptr<QWidget> content) {
    clearContent();
    if (!content) return;
    content_ = content.release();
    content_->setParent(this);
    content_->setGeometry(0, 0, width(), height());
    content_->show();
}

void TopmostWindow::clearContent() {
    delete content_;
    content_ = nullptr;
}

QRectF TopmostWindow::screenFrame() const {
    return ScreenCoordinates::flipRect(QRectF(geometry()));
}

void TopmostWindow::mousePressEvent(QMouseEvent* event) {
    if (!movable_ || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - pos();
    event->accept();
}

void TopmostWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    move(event->globalPosition().toPoint() - dragOffset_);
    event->accept();
}

void TopmostWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    event->accept();
}

void TopmostWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (content_) content_->setGeometry(0, 0, width(), height());
}

}  // namespace quellarix
