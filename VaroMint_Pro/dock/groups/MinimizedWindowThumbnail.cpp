#include "VaroMint_Pro/dock/groups/MinimizedWindowThumbnail.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

double MinimizedWindowThumbnail::badgeSize(double iconSize) { return std::clamp(0.4 * iconSize, 16.0, 44.0); }

MinimizedWindowThumbnail::Layout MinimizedWindowThumbnail::layout(const QSizeF& imageSize, const QRectF& space,
                                                                  double iconSize, bool hasBadge) {
    Layout result;
    QSizeF fitted = imageSize.isEmpty() ? space.size() : imageSize.scaled(space.size(), Qt::KeepAspectRatio);
    result.image = QRectF(space.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    result.imageShadow = {QColor(0, 0, 0, 64), 0.04 * iconSize, QPointF(0, 0.02 * iconSize)};
    if (hasBadge) {
        const double b = badgeSize(iconSize);
        const QPointF shift(0.15 * b, 0.15 * b);
        result.badge = QRectF(space.bottomRight() - QPointF(b, b) + shift, QSizeF(b, b));
        result.badgeShadow = {QColor(0, 0, 0, 89), 0.08 * b, QPointF(0, 0.04 * b)};
    }
    return result;
}

void MinimizedWindowThumbnail::paint(QPainter& painter, const QRectF& space, const QImage& image,
                                     const QImage& badge, double iconSize) {
    if (image.isNull()) return;
    const Layout l = layout(image.size(), space, iconSize, !badge.isNull());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto rect = [](const QRectF& r) {
        return [r](double by) {
            QPainterPath path;
            path.addRect(r.adjusted(-by, -by, by, by));
            return path;
        };
    };
    l.imageShadow.paint(painter, l.image, QStringLiteral("rect:%1").arg(l.image.height()), rect(l.image));
    painter.drawImage(l.image, image);
    if (l.badge) {
        l.badgeShadow.paint(painter, *l.badge, QStringLiteral("square"), rect(*l.badge));
        painter.drawImage(*l.badge, badge);
    }
    painter.restore();
}

}  // namespace varomint
