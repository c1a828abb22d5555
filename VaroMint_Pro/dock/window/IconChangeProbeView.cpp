#include "VaroMint_Pro/dock/window/IconChangeProbeView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"

#include <QEvent>
#include <QHashFunctions>
#include <QPainter>
#include <QPointer>

namespace varomint {

IconChangeProbeView::IconChangeProbeView(std::function<QImage()> icon, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)) {}

void IconChangeProbeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image = icon_ ? icon_() : QImage();
    if (!image.isNull()) {
        // Scaled proportionally into the bounds, centred.
        const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, image);
    }
    scheduleCheck();
}

void IconChangeProbeView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) scheduleCheck();
}

void IconChangeProbeView::scheduleCheck() {
    if (capturing_) return;
    platform::Platform::current().executor().main().post([probe = QPointer<IconChangeProbeView>(this)] {
        if (probe) probe->checkForIconChange();
    });
}

void IconChangeProbeView::checkForIconChange() {
    if (capturing_) return;
    if (width() <= 0 || height() <= 0) return;
    QImage capture(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    if (capture.isNull()) return;
    capture.setDevicePixelRatio(devicePixelRatioF());
    capture.fill(Qt::transparent);
    capturing_ = true;
    render(&capture, QPoint(), QRegion(), QWidget::DrawChildren);
    capturing_ = false;
    const size_t hash = qHash(QByteArrayView(capture.constBits(), capture.sizeInBytes()));
    if (lastHash_ && *lastHash_ != hash && onIconChanged) onIconChanged();
    lastHash_ = hash;
}

}  // namespace varomint
