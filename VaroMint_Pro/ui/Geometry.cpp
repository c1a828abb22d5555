#include "VaroMint_Pro/ui/Geometry.h"

#include <algorithm>

namespace varomint::geometry {

QRectF flipped(const QRectF& r, double height) { return {r.x(), height - r.y() - r.height(), r.width(), r.height()}; }

QPointF flipped(QPointF p, double height) { return {p.x(), height - p.y()}; }

QRectF unite(const std::optional<QRectF>& a, const QRectF& b) {
    if (!a) return b;
    if (a->isEmpty()) return b;
    if (b.isEmpty()) return *a;
    return a->united(b);
}

QRectF grown(const QRectF& r, double p) { return r.adjusted(-p, -p, p, p); }

bool contains(const QRectF& r, QPointF p) {
    return r.width() > 0 && r.height() > 0 && p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom();
}

QPointF pointAt(const QRectF& r, UnitPoint u) { return {r.x() + u.x * r.width(), r.y() + u.y * r.height()}; }

QRectF scaledAbout(const QRectF& r, double scale, UnitPoint anchor) {
    const QPointF a = pointAt(r, anchor);
    return {a.x() + (r.x() - a.x()) * scale, a.y() + (r.y() - a.y()) * scale, r.width() * scale, r.height() * scale};
}

QSizeF limited(QSizeF s, QSizeF m) { return {std::min(s.width(), m.width()), std::min(s.height(), m.height())}; }

QPainterPath continuousRoundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    const double rr = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    if (rr <= 0) {
        path.addRect(r);
        return path;
    }
    // Corners drawn as cubic curves that start a little further along each edge than a circular
    // arc, which softens the join between edge and corner.
    const double e = std::min(rr * 1.28, std::min(r.width(), r.height()) / 2);
    const double k = e * 0.55;
    const double l = r.left(), t = r.top(), R = r.right(), b = r.bottom();
    path.moveTo(l + e, t);
    path.lineTo(R - e, t);
    path.cubicTo(R - e + k, t, R, t + e - k, R, t + e);
    path.lineTo(R, b - e);
    path.cubicTo(R, b - e + k, R - e + k, b, R - e, b);
    path.lineTo(l + e, b);
    path.cubicTo(l + e - k, b, l, b - e + k, l, b - e);
    path.lineTo(l, t + e);
    path.cubicTo(l, t + e - k, l + e - k, t, l + e, t);
    path.closeSubpath();
    return path;
}

QPainterPath innerBorderPath(const QRectF& rect, double radius, double lineWidth) {
    const double half = lineWidth / 2;
    return continuousRoundedRect(rect.adjusted(half, half, -half, -half), std::max(0.0, radius - half));
}

}  // namespace varomint::geometry
