#include "VaroMint_Pro/dock/motion/effects/LiquidCrestBarShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varomint {

namespace {

constexpr double kPi = std::numbers::pi;
// The control distance of a cubic quarter circle.
constexpr double kArcControl = 0.5522847498;

}  // namespace

double LiquidCrestBarShape::crest(double u) const {
    double d = std::abs(u - crestCenter);
    if (crestHalfWidth > 1) d /= crestHalfWidth;
    if (d < 1) return crestAmplitude * 0.5 * (std::cos(kPi * d) + 1);
    if (rippleWavelength > 0) {
        if (d >= 4) return 0;
        // The ripple's phase follows the position along the dock, not the distance.
        return crestAmplitude * -0.12 * std::sin(2 * kPi * u / rippleWavelength) * std::exp(-1.1 * (d - 1)) *
               std::clamp(2.5 * (d - 1), 0.0, 1.0);
    }
    if (d >= 2.2) return 0;
    const double e = (d - 1) / 1.2;
    return crestAmplitude * -0.14 * std::sin(kPi * e) * (1 - 0.35 * e);
}

QPainterPath LiquidCrestBarShape::path(const QRectF& rect) const {
    const bool horizontal = isHorizontal(dockPosition);
    const double length = horizontal ? rect.width() : rect.height();
    const double cross = horizontal ? rect.height() : rect.width();
    // Canonical (u along, v across from the screen's middle) into the rectangle.
    const auto place = [&](double u, double v) -> QPointF {
        switch (dockPosition) {
        case DockPosition::bottom: return {rect.left() + u, rect.top() + v};
        case DockPosition::top: return {rect.left() + u, rect.bottom() - v};
        case DockPosition::left: return {rect.right() - v, rect.top() + u};
        case DockPosition::right: return {rect.left() + v, rect.top() + u};
        }
        return {};
    };

    const double start = lateralPad - leadingGrowth;
    const double end = length - (lateralPad - trailingGrowth);
    const double h = crossHeadroom;
    const double r = std::max(0.0, std::min({(cross - h) / 2, (end - start) / 2, cornerRadius}));
    const double a = start + r, b = end - r;
    const double leadCap = std::min(h, std::max(0.0, 0.85 * crest(a)));
    const double trailCap = std::min(h, std::max(0.0, 0.85 * crest(b)));

    QPainterPath path;
    const auto lineTo = [&](double u, double v) { path.lineTo(place(u, v)); };
    // A quarter turn about (cu, cv) through increasing angles; π/2 points toward larger v.
    const auto arc = [&](double cu, double cv, double from, double to) {
        const QPointF p0(cu + r * std::cos(from), cv + r * std::sin(from));
        const QPointF p3(cu + r * std::cos(to), cv + r * std::sin(to));
        const QPointF c1 = p0 + kArcControl * r * QPointF(-std::sin(from), std::cos(from));
        const QPointF c2 = p3 - kArcControl * r * QPointF(-std::sin(to), std::cos(to));
        path.lineTo(place(p0.x(), p0.y()));
        path.cubicTo(place(c1.x(), c1.y()), place(c2.x(), c2.y()), place(p3.x(), p3.y()));
    };

    if (edgeOnly) {
        path.moveTo(place(start, cross - r));
    } else {
        path.moveTo(place(a, cross));
        arc(a, cross - r, kPi / 2, kPi);
    }
    lineTo(start, h - leadCap + r);
    arc(a, h - leadCap + r, kPi, 3 * kPi / 2);
    for (int i = 0; i < kEdgeSamples; ++i) {
        const double u = a + i * (b - a) / (kEdgeSamples - 1);
        double displacement = crest(u);
        const double dl = u - a, dt = b - u;
        if (std::min(dl, dt) < kCornerBlend) {
            // Smoothly from the corner's cap to the free crest.
            const double cap = dl < dt ? leadCap : trailCap;
            const double t = std::max(0.0, std::min(dl, dt) / kCornerBlend);
            displacement = (displacement - cap) * t * t * (3 - 2 * t) + cap;
        }
        lineTo(u, h - std::min(h, std::max(displacement, -3.0)));
    }
    arc(b, h - trailCap + r, 3 * kPi / 2, 2 * kPi);
    lineTo(end, cross - r);
    if (!edgeOnly) {
        arc(b, cross - r, 0, kPi / 2);
        path.closeSubpath();
    }
    return path;
}

}  // namespace varomint
