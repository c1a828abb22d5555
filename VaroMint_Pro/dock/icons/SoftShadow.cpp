#include "VaroMint_Pro/dock/icons/SoftShadow.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace varomint {

void SoftShadow::paint(QPainter& p, const QRectF& bounds, const QString& shapeKey,
                       const std::function<QPainterPath(double by)>& grown) const {
    const QRectF area = bounds.adjusted(-radius, -radius, radius, radius);
    const QTransform device = p.deviceTransform();
    const double pixels = std::hypot(device.m11(), device.m12());
    if (!(pixels > 0) || area.isEmpty()) return;
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(shapeKey)
                            .arg(pixels, 0, 'f', 3)
                            .arg(radius, 0, 'f', 3)
                            .arg(color.rgba())
                            .arg(bounds.width(), 0, 'f', 3);
    thread_local QHash<QString, QImage> drawn;
    auto found = drawn.constFind(key);
    if (found == drawn.constEnd()) {
        if (drawn.size() >= kMostKept) drawn.clear();
        QImage image(QSize(int(std::ceil(area.width() * pixels)), int(std::ceil(area.height() * pixels))),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing);
        q.scale(pixels, pixels);
        q.translate(-area.topLeft());
        // The steps overlap: about half the colour's opacity at the shape's edge, all of it inside.
        QColor step = color;
        step.setAlphaF(color.alphaF() / (2 * kSteps));
        for (int i = kSteps; i >= 1; --i) q.fillPath(grown(radius * i / kSteps), step);
        q.end();
        image.setDevicePixelRatio(pixels);
        found = drawn.insert(key, image);
    }
    p.drawImage(QRectF(area.topLeft() + offset, QSizeF(found->width(), found->height()) / pixels), *found);
}

}  // namespace varomint
