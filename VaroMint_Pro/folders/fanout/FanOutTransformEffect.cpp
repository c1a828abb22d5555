#include "VaroMint_Pro/folders/fanout/FanOutTransformEffect.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr int kShadowRings = 6;

void paintShadow(QPainter& painter, const QRectF& square, const FanOutTransformEffect::Shadow& shadow) {
    // Rings that widen and fade stand in for a blur; cheap enough for every frame of a spring.
    const QRectF base = square.translated(0, shadow.offsetY);
    const int alpha = int(std::lround(255 * shadow.opacity / (kShadowRings * 1.4)));
    for (int ring = kShadowRings; ring >= 1; --ring) {
        const double grow = shadow.radius * ring / kShadowRings - shadow.radius / 2;
        const QRectF r = base.adjusted(-grow, -grow, grow, grow);
        const double corner = std::max(0.0, shadow.cornerRadius + grow);
        QPainterPath path;
        path.addRoundedRect(r, corner, corner);
        painter.fillPath(path, QColor(0, 0, 0, alpha));
    }
}

}  // namespace

FanOutTransformEffect::FanOutTransformEffect(QWidget* widget) : QGraphicsEffect(widget) {}

void FanOutTransformEffect::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    updateBoundingRect();
    update();
}

QRectF FanOutTransformEffect::boundingRectFor(const QRectF& rect) const {
    // Room for the largest turn and scale the fan uses, and for the shadow.
    const double grow = std::max(1.0, look_.scale) * 1.5;
    const QSizeF size = rect.size() * grow;
    QRectF bounds(QPointF(), size);
    bounds.moveCenter(rect.center() + look_.shift);
    if (look_.shadow) {
        const double m = look_.shadow->radius + std::abs(look_.shadow->offsetY);
        bounds.adjust(-m, -m, m, m);
    }
    return bounds | rect;
}

void FanOutTransformEffect::draw(QPainter* painter) {
    const bool atRest = look_.scale == 1 && look_.rotation == 0 && look_.shift.isNull() && look_.opacity == 1 &&
                        !look_.shadow;
    if (atRest) {
        drawSource(painter);
        return;
    }
    if (look_.opacity <= 0) return;
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    const QRectF square = sourceBoundingRect(Qt::LogicalCoordinates);
    painter->save();
    painter->setOpacity(painter->opacity() * look_.opacity);
    const QPointF pivot(square.left() + square.width() * look_.pivot.x, square.top() + square.height() * look_.pivot.y);
    painter->translate(pivot + look_.shift);
    painter->rotate(look_.rotation);
    painter->scale(look_.scale, look_.scale);
    painter->translate(-pivot);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (look_.shadow) paintShadow(*painter, square, *look_.shadow);
    painter->drawPixmap(offset, source);
    painter->restore();
}

}  // namespace varomint
