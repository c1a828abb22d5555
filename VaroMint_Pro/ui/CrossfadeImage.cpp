#include "VaroMint_Pro/ui/CrossfadeImage.h"

#include "Platform/core/Platform.h"

#include <QPainter>
#include <QTimer>

namespace varomint {

namespace {

constexpr int kFrameInterval = 16;

void drawScaled(QPainter& painter, const QImage& image, const QRectF& area) {
    QSizeF size = image.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

}  // namespace

CrossfadeImage::CrossfadeImage(double duration, Draw draw, QWidget* parent, platform::Platform* platform)
    : QWidget(parent), crossfade_(platform ? *platform : platform::Platform::current(), duration),
      draw_(draw ? std::move(draw) : Draw(drawScaled)), repaint_(new QTimer(this)) {
    repaint_->setInterval(kFrameInterval);
    connect(repaint_, &QTimer::timeout, this, [this] {
        update();
        if (!crossfade_.isFading() && !crossfade_.previous()) repaint_->stop();
    });
}

CrossfadeImage::~CrossfadeImage() = default;

void CrossfadeImage::setImage(const std::optional<QImage>& image) {
    image_ = image;
    crossfade_.setImage(image);
    update();
}

void CrossfadeImage::setIdentity(const QVariant& identity) {
    crossfade_.setIdentity(identity);
    repaint_->start();
    update();
}

void CrossfadeImage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    crossfade_.appear(image_);
}

void CrossfadeImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF area = rect();
    if (const auto& below = crossfade_.previous()) draw_(painter, *below, area);
    if (const auto top = crossfade_.top()) {
        painter.setOpacity(crossfade_.opacity());
        draw_(painter, *top, area);
    }
}

}  // namespace varomint
