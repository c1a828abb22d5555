#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace varomint {

// A shadow without a blur pass: the shape grown in a few steps up to the shadow's radius, each
// filled faintly, so that it is darkest under the shape and fades out over the radius. Drawn
// once into a small image per shape, scale and colour and then only copied: translucent
// antialiased fills are the slow path of software painting, and a dock repaints its tiles often.
struct SoftShadow {
    static constexpr int kSteps = 3;
    static constexpr qsizetype kMostKept = 64;

    QColor color;
    double radius = 0;
    QPointF offset;

    // `grown(by)` gives the shape, which lies in `bounds`, grown by `by` points on every side;
    // `shapeKey` names the shape relative to its bounds, so that equal shapes share an image.
    void paint(QPainter& painter, const QRectF& bounds, const QString& shapeKey,
               const std::function<QPainterPath(double by)>& grown) const;
};

}  // namespace varomint
