#include "VaroMint_Pro/dock/motion/effects/IconReflectionGeometry.h"

#include <algorithm>

namespace varomint {

std::optional<IconReflectionGeometry> IconReflectionGeometry::resolve(QSizeF bounds,
                                                                      const MagnificationLayerReflection& reflection,
                                                                      DockPosition position, double inset,
                                                                      bool flipped) {
    const double w = bounds.width(), h = bounds.height();
    if (!(w > 0) || !(h > 0)) return std::nullopt;
    IconReflectionGeometry g;
    g.horizontal = isHorizontal(position);
    const double extent = g.horizontal ? h : w;
    const double gap = reflection.gap;
    const bool positive = position == DockPosition::right || (position == DockPosition::bottom && flipped) ||
                          (position == DockPosition::top && !flipped);
    const double shift = positive ? 2 * extent + gap + inset : -(gap + inset);
    // Row vectors: the mirror applies first, then the shift.
    const QTransform mirror = g.horizontal ? QTransform::fromScale(1, -1) : QTransform::fromScale(-1, 1);
    g.instanceTransform = mirror * (g.horizontal ? QTransform::fromTranslate(0, shift) : QTransform::fromTranslate(shift, 0));
    g.instanceAlphaOffset = reflection.opacity - 1;

    const double visible = std::max(reflection.floor - (gap + inset), 1.0);
    const double u = 2 * extent + gap + inset + visible;
    g.maskFrame = QRectF(-w - u, -h - u, 3 * w + 2 * u, 3 * h + 2 * u);
    const double start = g.horizontal ? g.maskFrame.top() : g.maskFrame.left();
    const double span = g.horizontal ? g.maskFrame.height() : g.maskFrame.width();

    double a, b, c;
    if (positive) {
        a = extent + gap + inset / 2;
        b = extent + gap + inset;
        c = b + visible;
        g.stops = {{{a, 1}, {a, 0}, {b, 0}, {b, 1}, {c, 0}}};
    } else {
        a = -(gap + inset / 2);
        b = -(gap + inset);
        c = b - visible;
        g.stops = {{{c, 0}, {b, 1}, {b, 0}, {a, 0}, {a, 1}}};
    }
    g.locations[0] = 0;
    g.alphas[0] = g.stops.front().alpha;
    for (size_t i = 0; i < g.stops.size(); ++i) {
        g.locations[i + 1] = std::clamp((g.stops[i].position - start) / span, 0.0, 1.0);
        g.alphas[i + 1] = g.stops[i].alpha;
    }
    g.locations[6] = 1;
    g.alphas[6] = g.stops.back().alpha;
    return g;
}

}  // namespace varomint
