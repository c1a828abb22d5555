#include "VaroMint_Pro/panels/RoundedClipEffect.h"

#include "VaroMint_Pro/ui/Geometry.h"

#include <QImage>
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
    // The shape's coverage, antialiased; composed over the whole drawing so what lies outside
    // goes and the edge keeps its share.
    QImage shape(source.size(), QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(source.devicePixelRatio());
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(geometry::continuousRoundedRect(bounds, radius_), Qt::black);
    }
    {
        QPainter p(&source);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(bounds, shape);
    }
    painter->drawPixmap(offset, source);
}

}  // namespace varomint
