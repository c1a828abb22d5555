#pragma once

#include "VaroMint_Pro/previews/cards/BandedPainting.h"
#include "VaroMint_Pro/previews/cards/StretchedImage.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace varomint {

// A widget's drawing kept as an image and copied onto the screen until what it shows changes:
// antialiased shapes, gradients, scaled icons and shaped text cost far more to draw than to copy,
// and a copy keeps Qt's raster engine from splitting each fill over its worker threads (as does
// drawing the image in bands). `Key`
// holds everything the drawing depends on besides its size and the screen's pixel ratio; the
// image is drawn again when any of them changes. Main thread.
template <typename Key>
class CachedDrawing {
public:
    // Copies the image to the painter's origin; `draw(painter, area)` paints the area of `size`
    // device-independent pixels when the image is made again.
    template <typename Draw>
    void paint(QPainter& painter, QSize size, const Key& key, Draw&& draw) {
        paintImage(painter, size, key, [&](double scale) { return drawn(size, scale, draw); });
    }

    // The same for a drawing whose rows and columns farther than `reach` from its edges are
    // all alike: it is drawn at its smallest and stretched (see stretchedImage).
    template <typename Draw>
    void paintStretched(QPainter& painter, QSize size, int reach, const Key& key, Draw&& draw) {
        paintImage(painter, size, key, [&](double scale) {
            const int deviceReach = int(std::ceil(reach * scale));
            const QSize smallest = size.boundedTo(QSize(2 * reach + 1, 2 * reach + 1));
            QImage image = stretchedImage(drawn(smallest, scale, draw), (QSizeF(size) * scale).toSize(), deviceReach);
            image.setDevicePixelRatio(scale);
            return image;
        });
    }

    // Whether the next paint makes the image again.
    bool isEmpty() const { return !key_.has_value(); }

private:
    template <typename Make>
    void paintImage(QPainter& painter, QSize size, const Key& key, Make&& make) {
        if (size.isEmpty()) return;
        const double scale = painter.device() ? std::max(1.0, painter.device()->devicePixelRatioF()) : 1.0;
        if (!key_ || !(*key_ == key) || size_ != size || scale_ != scale) {
            image_ = make(scale);
            key_ = key;
            size_ = size;
            scale_ = scale;
        }
        painter.drawImage(QPointF(0, 0), image_);
    }

    template <typename Draw>
    static QImage drawn(QSize size, double scale, Draw& draw) {
        QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::transparent);
        paintInBands(image, [&](QPainter& target) { draw(target, QRectF(QPointF(0, 0), QSizeF(size))); });
        return image;
    }

    std::optional<Key> key_;
    QSize size_;
    double scale_ = 0;
    QImage image_;
};

}  // namespace varomint
