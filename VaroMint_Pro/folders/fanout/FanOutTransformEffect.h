#pragma once

#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QGraphicsEffect>
#include <QPointF>

#include <optional>

namespace varomint {

// Draws a widget scaled and rotated about its centre, moved by a fraction of a point and faded,
// with an optional soft rounded-square shadow under it. A widget keeps its unscaled square for
// the pointer; only its picture moves. At rest (scale 1, no turn, no shift, opaque, no shadow)
// it draws the widget as it is.
class FanOutTransformEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    struct Shadow {
        double opacity = 0;
        double radius = 0;
        double offsetY = 0;
        double cornerRadius = 0;
        bool operator==(const Shadow&) const = default;
    };
    struct Look {
        double scale = 1;
        double rotation = 0;  // degrees
        QPointF shift;        // added to the widget's place, below a whole pixel
        double opacity = 1;
        UnitPoint pivot = UnitPoint::center();  // of scale and turn, in the widget's unit square
        std::optional<Shadow> shadow;
        bool operator==(const Look&) const = default;
    };

    explicit FanOutTransformEffect(QWidget* widget);

    const Look& look() const { return look_; }
    void setLook(const Look& look);

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    Look look_;
};

}  // namespace varomint
