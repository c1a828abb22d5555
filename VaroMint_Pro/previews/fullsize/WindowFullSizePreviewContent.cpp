#include "VaroMint_Pro/previews/fullsize/WindowFullSizePreviewContent.h"

#include <QPainter>

namespace varomint {

WindowFullSizePreviewContent::WindowFullSizePreviewContent(std::optional<QImage> image, QSizeF windowSize,
                                                           QWidget* parent)
    : QWidget(parent), image_(std::move(image)), windowSize_(windowSize) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRectF WindowFullSizePreviewContent::imageRect(QSizeF windowSize, const QRectF& bounds) {
    if (windowSize.width() <= 0 || windowSize.height() <= 0 || bounds.isEmpty()) return bounds;
    const QSizeF fitted = windowSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    return {bounds.center().x() - fitted.width() / 2, bounds.center().y() - fitted.height() / 2, fitted.width(),
            fitted.height()};
}

void WindowFullSizePreviewContent::paintEvent(QPaintEvent*) {
    if (!image_ || image_->isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(imageRect(windowSize_, rect()), *image_);
}

}  // namespace varomint
