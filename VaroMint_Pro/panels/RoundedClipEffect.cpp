#include "VaroMint_Pro/panels/RoundedClipEffect.h"

#include "VaroMint_Pro/ui/Geometry.h"

#include <QPainter>

namespace varomint {

RoundedClipEffect::RoundedClipEffect(double radius, QObject* parent) : QGraphicsEffect(parent), radius_(radius) {}

void RoundedClipEffect::setRadius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    update();
}

void RoundedClipEffect::draw(QPainter* painter) {
    QPoint offset;
    QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull()) return;
    const QRectF bounds(QPointF(0, 0), source.deviceIndependentSize());
    // The shape's coverage, antialiased, drawn again only when the size or radius change;
    // composed over the whole drawing so what lies outside goes and the edge keeps its share.
    if (shape_.size() != source.size() || shape_.devicePixelRatio() != source.devicePixelRatio() ||
        shapeRadius_ != radius_) {
        shape_ = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
        shape_.setDevicePixelRatio(source.devicePixelRatio());
        shape_.fill(Qt::transparent);
        QPainter p(&shape_);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(geometry::continuousRoundedRect(bounds, radius_), Qt::black);
        shapeRadius_ = radius_;
    }
    {
        QPainter p(&source);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(bounds, shape_);
    }
    painter->drawPixmap(offset, source);
}

}  // namespace varomint
