#pragma once

#include <QList>
#include <QPen>

namespace varomint {

// How a line is stroked: width, caps, joins, miter limit and dashes (in line widths).
struct StrokeStyle {
    double lineWidth = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    double miterLimit = 10;
    QList<qreal> dash;
    double dashPhase = 0;

    bool operator==(const StrokeStyle&) const = default;

    QPen pen(const QColor& color) const {
        QPen pen(color, lineWidth, Qt::SolidLine, cap, join);
        pen.setMiterLimit(miterLimit);
        if (!dash.isEmpty()) {
            pen.setDashPattern(dash);
            pen.setDashOffset(dashPhase);
        }
        return pen;
    }
};

}  // namespace varomint
