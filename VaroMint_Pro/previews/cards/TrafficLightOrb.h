#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace varomint {

// The glossy disc under a traffic-light glyph: a top-to-bottom gradient from a deeper to a
// lighter tone of `base`, rimmed with the vertical glimmer gradient.
struct TrafficLightOrb {
    QColor base;
    double diameter = 0;

    QColor topColor() const;
    QColor bottomColor() const;
    // Never thinner than half a point.
    double rimWidth() const;
    // Draws the orb centred on `centre`.
    void paint(QPainter& painter, QPointF centre) const;
};

}  // namespace varomint
