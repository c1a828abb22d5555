#include "VaroMint_Pro/dock/icons/PlusShape.h"

#include <QPolygonF>

#include <algorithm>

namespace varomint {

QPainterPath PlusShape::path(const QRectF& r) const {
    const double a = thickness * std::min(r.width(), r.height()) / 2;
    const double mx = r.center().x();
    const double my = r.center().y();
    QPainterPath path;
    path.addPolygon(QPolygonF{{
        {mx - a, r.top()}, {mx + a, r.top()}, {mx + a, my - a}, {r.right(), my - a},
        {r.right(), my + a}, {mx + a, my + a}, {mx + a, r.bottom()}, {mx - a, r.bottom()},
        {mx - a, my + a}, {r.left(), my + a}, {r.left(), my - a}, {mx - a, my - a},
    }});
    path.closeSubpath();
    return path;
}

}  // namespace varomint
