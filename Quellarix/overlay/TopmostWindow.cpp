#include "Quellarix/overlay/TopmostWindow.h"

#include "Platform/core/Platform.h"
#include "Platform/windows/OwnWindows.h"
#include "Quellarix/windowserver/ScreenCoordinates.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace quellarix {

TopmostWindow::TopmostWindow(const QRectF& frame)
    : QWidget(nullptr) {
    setObjectName(QStringLiteral("TopmostWindow"));
    platform::Platform::current().ownWindows().apply(
        this, {.level = kWindowLevel,
               .collectionBehavior = kCollectionBehavior,
               .styleMask = platform::kNSWindowStyleMaskFullSizeContentView,
               .nonActivating = true,
               .canBecomeKey = true,
               .ignoresMouseEvents = false,
               .opaque = false,
               .hasShadow = false,
               .animationBehavior = 0});
    setGeometry(ScreenCoordinates::flipRect(frame).toRect());
}

TopmostWindow::~TopmostWindow() { returnContent(); }

void TopmostWindow::setContent(std::unique_ptr<QWidget> content) {
    clearContent();
    if (!content) return;
    content_ = content.release();
    content_->setParent(this);
    content_->setGeometry(0, 0, width(), height());
    content_->show();
}

void TopmostWindow::borrowContent(QWidget* view) {
    clearContent();
    if (!view) return;
    content_ = view;
    borrowed_ = true;
    view->setParent(this);
    view->setGeometry(0, 0, width(), height());
    view->show();
}

void TopmostWindow::returnContent() {
    if (!borrowed_ || !content_) return;
    content_->hide();
    content_->setParent(nullptr);
    content_ = nullptr;
    borrowed_ = false;
}

void TopmostWindow::clearContent() {
    if (borrowed_) return returnContent();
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
