#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>

namespace varomint {

// The rows a band holds: Qt's raster engine hands a fill of more than about a hundred spans (a
// shape's runs of equal coverage, a few a row) to its worker threads.
inline constexpr int kPaintingBandRows = 8;

// Paints `draw(painter)` onto `image` a band of rows at a time, each band the whole drawing
// clipped to its rows, which gives the same pixels as painting it at once: waking and waiting for
// the raster engine's worker threads costs more than a small drawing, and under load far more.
// `draw` may narrow the clip (Qt::IntersectClip) but not replace it.
template <typename Draw>
void paintInBands(QImage& image, Draw&& draw, int rows = kPaintingBandRows) {
    const double scale = image.devicePixelRatio();
    for (int top = 0; top < image.height(); top += rows) {
        QPainter painter(&image);
        painter.setClipRect(QRectF(0, top / scale, image.width() / scale, std::min(rows, image.height() - top) / scale));
        draw(painter);
    }
}

}  // namespace varomint
