#include "VaroMint_Pro/dock/motion/effects/IconEffectsPainter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace varomint {

QTransform IconEffectsPainter::iconTransform() const {
    const QPointF anchor(bounds.width() * anchorPoint.x(), bounds.height() * anchorPoint.y());
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * layerTransform *
           IconAttentionEffects::additiveTransform(effects) * QTransform::fromTranslate(anchor.x(), anchor.y());
}

void IconEffectsPainter::paint(QPainter& painter, const QPixmap& picture) const {
    const QRectF target(QPointF(0, 0), bounds);
    const QTransform base = painter.transform();
    const QTransform icon = iconTransform();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (reflection) {
        const IconReflectionGeometry& g = *reflection;
        // The band the copy shows in, across the axis: from where the mask turns on to where it
        // has faded out.
        const double from = std::min(g.stops[1].position, g.stops[3].position);
        const double to = std::max(g.stops[3].position, g.stops.back().position);
        const double lo = std::min(g.stops.front().position, from), hi = std::max(g.stops.back().position, to);
        const QRectF band = g.horizontal ? QRectF(0, lo, bounds.width(), hi - lo) : QRectF(lo, 0, hi - lo, bounds.height());
        const double scale = picture.devicePixelRatio();
        QImage copy((band.size() * scale).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
        copy.setDevicePixelRatio(scale);
        copy.fill(Qt::transparent);
        {
            QPainter p(&copy);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.translate(-band.topLeft());
            const QPointF hop = g.horizontal ? QPointF(0, effects.reflectionBounce) : QPointF(effects.reflectionBounce, 0);
            p.setTransform(g.instanceTransform * QTransform::fromTranslate(hop.x(), hop.y()), true);
            p.setOpacity(1 + g.instanceAlphaOffset);
            p.drawPixmap(target, picture, picture.rect());
            p.setTransform(QTransform::fromTranslate(-band.left(), -band.top()));
            p.setOpacity(1);
            // The mask, across the axis over its frame.
            const QPointF start = g.horizontal ? QPointF(0, g.maskFrame.top()) : QPointF(g.maskFrame.left(), 0);
            const QPointF end = g.horizontal ? QPointF(0, g.maskFrame.bottom()) : QPointF(g.maskFrame.right(), 0);
            QLinearGradient mask(start, end);
            for (size_t i = 0; i < g.locations.size(); ++i) {
                QColor c(Qt::white);
                c.setAlphaF(float(g.alphas[i]));
                mask.setColorAt(g.locations[i], c);
            }
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.fillRect(band, mask);
        }
        // The copy and its mask belong to the icon's layer: they move with it, the copy's own
        // hop mirroring the icon's.
        painter.setTransform(icon * base);
        painter.drawImage(band.topLeft(), copy);
    }
    painter.setTransform(icon * base);
    painter.drawPixmap(target, picture, picture.rect());
    painter.restore();
}

}  // namespace varomint
