#include "VaroMint_Pro/settingspages/dock/ProfileIconPixmap.h"

#include <QPainter>
#include <QPainterPath>

namespace varomint {

QPixmap profileIconPixmap(const QImage& image, int size, double radius, bool aspectFill, qreal devicePixelRatio) {
    QPixmap out(QSize(size, size) * devicePixelRatio);
    out.setDevicePixelRatio(devicePixelRatio);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    p.setClipPath(clip);
    const QSizeF frame(size, size);
    const QSizeF drawn = aspectFill ? QSizeF(image.size()).scaled(frame, Qt::KeepAspectRatioByExpanding) : frame;
    p.drawImage(QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn), image);
    return out;
}

}  // namespace varomint
