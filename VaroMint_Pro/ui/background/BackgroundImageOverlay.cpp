#include "VaroMint_Pro/ui/background/BackgroundImageOverlay.h"

#include "VaroMint_Pro/ui/DrawingChange.h"
#include "VaroMint_Pro/ui/Geometry.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

BackgroundImageOverlay::BackgroundImageOverlay(std::optional<QString> path, double opacity, double scale, QWidget* parent)
    : QWidget(parent), path_(std::move(path)), opacity_(opacity), scale_(scale), cache_([this] { redraw(*this); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundImageOverlay::setPath(std::optional<QString> path) {
    if (path == path_) return;
    path_ = std::move(path);
    if (shown_) cache_.loadImage(path_);
}

void BackgroundImageOverlay::setOpacity(double opacity) {
    opacity_ = opacity;
    redraw(*this);
}

void BackgroundImageOverlay::setScale(double scale) {
    scale_ = scale;
    redraw(*this);
}

void BackgroundImageOverlay::setClipCornerRadius(std::optional<double> radius) {
    clipRadius_ = radius;
    redraw(*this);
}

QRectF BackgroundImageOverlay::imageRect(QSizeF imageSize, const QRectF& frame, double scale) {
    if (imageSize.isEmpty() || frame.isEmpty()) return {};
    const double fill = std::max(frame.width() / imageSize.width(), frame.height() / imageSize.height()) * scale;
    const QSizeF size = imageSize * fill;
    return {frame.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

void BackgroundImageOverlay::paint(QPainter& p, const QRectF& frame, const QImage& image, double opacity, double scale) {
    const QRectF target = imageRect(image.size(), frame, scale);
    if (target.isEmpty()) return;
    p.save();
    p.setOpacity(p.opacity() * opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, image);
    p.restore();
}

void BackgroundImageOverlay::paintEvent(QPaintEvent*) {
    if (!cache_.cachedImage()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (clipRadius_) p.setClipPath(geometry::continuousRoundedRect(QRectF(rect()), *clipRadius_));
    paint(p, QRectF(rect()), *cache_.cachedImage(), opacity_, scale_);
}

void BackgroundImageOverlay::showEvent(QShowEvent*) {
    if (shown_) return;
    shown_ = true;
    cache_.loadImage(path_);
}

}  // namespace varomint
