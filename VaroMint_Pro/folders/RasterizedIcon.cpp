#include "VaroMint_Pro/folders/RasterizedIcon.h"

#include <QPainter>

#include <cmath>

namespace varomint {

QImage rasterizedIcon(const QImage& image, double pointSize) {
    // Always two pixels per point, so one bitmap serves every display.
    const double pixels = std::trunc(pointSize * 2);
    if (!(pixels > 0) || image.isNull()) return image;
    const int px = static_cast<int>(pixels);
    QImage bitmap(px, px, QImage::Format_ARGB32_Premultiplied);
    if (bitmap.isNull()) return image;
    bitmap.fill(Qt::transparent);
    bitmap.setDevicePixelRatio(2);
    QPainter painter(&bitmap);
    if (!painter.isActive()) return image;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QRectF(0, 0, pointSize, pointSize), image, QRectF(image.rect()));
    painter.end();
    return bitmap;
}

}  // namespace varomint
