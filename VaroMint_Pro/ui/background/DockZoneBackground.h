#pragma once

#include "VaroMint_Pro/ui/StrokeStyle.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace varomint {

// A zone's plain background: the shape filled, with its inner border stroked over it. The shape
// is given as the outline it has in a rectangle, so that it can be inset for the border. No
// animation; takes no pointer events. [main]
class DockZoneBackground : public QWidget {
    Q_OBJECT

public:
    using Shape = std::function<QPainterPath(const QRectF& rect)>;

    DockZoneBackground(Shape shape, QColor fill, QColor stroke, StrokeStyle strokeStyle, QWidget* parent = nullptr);

    static void paint(QPainter& painter, const QRectF& rect, const Shape& shape, const QColor& fill, const QColor& stroke,
                      const StrokeStyle& strokeStyle);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
    QColor fill_;
    QColor stroke_;
    StrokeStyle strokeStyle_;
};

}  // namespace varomint
