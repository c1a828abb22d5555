#include "VaroMint_Pro/ui/ScaleFadeEffect.h"

#include <QPainter>
#include <QPixmap>

namespace varomint {

ScaleFadeEffect::ScaleFadeEffect(Anchor anchor, QObject* parent) : QGraphicsEffect(parent), anchor_(std::move(anchor)) {}

void ScaleFadeEffect::setLook(double scale, double opacity) {
    if (scale == scale_ && opacity == opacity_) return;
    scale_ = scale;
    opacity_ = opacity;
    update();
}

void ScaleFadeEffect::draw(QPainter* painter) {
    if (opacity_ <= 0) return;
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    const QPointF anchor = anchor_ ? anchor_() : QPointF();
    painter->save();
    painter->setOpacity(painter->opacity() * opacity_);
    painter->translate(anchor);
    painter->scale(scale_, scale_);
    painter->translate(-anchor);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

}  // namespace varomint
