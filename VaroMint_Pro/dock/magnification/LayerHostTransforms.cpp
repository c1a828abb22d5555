#include "VaroMint_Pro/dock/magnification/LayerHostTransforms.h"

#include <cmath>

namespace varomint {

namespace {

// Below these angles a tile is drawn without rotation, so a resting tile is a pure scale.
constexpr double kRotationThreshold = 0.01;
constexpr float kPerspective = -0.002f;

}  // namespace

std::optional<QMatrix4x4> LayerHostTransforms::icon(const IconMagnificationValues& v, const QSizeF& size,
                                                    const QPointF& anchorPoint, bool flipped) {
    const double w = size.width();
    const double h = size.height();
    if (w <= 0 || h <= 0) return std::nullopt;
    double x = 0;
    double y = 0;
    switch (v.dockPosition) {
    case DockPosition::bottom: x = w / 2; y = flipped ? h : 0; break;
    case DockPosition::top: x = w / 2; y = flipped ? 0 : h; break;
    case DockPosition::left: x = 0; y = h / 2; break;
    case DockPosition::right: x = w; y = h / 2; break;
    }
    const QPointF a(x - w * anchorPoint.x(), y - h * anchorPoint.y());
    const double f = flipped ? 1 : -1;
    const bool horizontal = isHorizontal(v.dockPosition);

    // Column-vector matrices: each step multiplies from the left, so steps act in written order.
    QMatrix4x4 m;
    m.translate(float(-a.x()), float(-a.y()));
    if (std::abs(v.bounceRotation) > kRotationThreshold) {
        QMatrix4x4 r;
        r.rotate(float(v.bounceRotation * f), 0, 0, 1);
        m = r * m;
    }
    if (std::abs(v.tilt) > kRotationThreshold) {
        QMatrix4x4 r;
        if (horizontal) r.rotate(float(v.tilt), 0, 1, 0);
        else r.rotate(float(v.tilt * f), 1, 0, 0);
        QMatrix4x4 perspective;
        perspective(3, 2) = kPerspective;
        m = perspective * r * m;
    }
    QMatrix4x4 s;
    s.scale(float(v.scale), float(v.scale), 1);
    m = s * m;
    double dx = 0;
    double dy = 0;
    switch (v.dockPosition) {
    case DockPosition::bottom: dx = v.nudge; dy = -v.bounceOffset; break;
    case DockPosition::top: dx = v.nudge; dy = v.bounceOffset; break;
    case DockPosition::left: dy = v.nudge; dx = v.bounceOffset; break;
    case DockPosition::right: dy = v.nudge; dx = -v.bounceOffset; break;
    }
    QMatrix4x4 t;
    t.translate(float(a.x() + dx), float(a.y() + dy * f));
    return t * m;
}

std::optional<QMatrix4x4> LayerHostTransforms::stretch(DockPosition position, double leading, double trailing,
                                                       const QSizeF& size, const QPointF& anchorPoint,
                                                       bool flipped) {
    const bool horizontal = isHorizontal(position);
    const double d = horizontal ? size.width() : size.height();
    if (d <= 0) return std::nullopt;
    const double half = (trailing - leading) * 0.5;
    const double f = flipped ? 1 : -1;
    const double k = (leading + d + trailing) / d;
    const QPointF g(size.width() * (0.5 - anchorPoint.x()), size.height() * (0.5 - anchorPoint.y()));
    QMatrix4x4 m;
    m.translate(float(g.x() + (horizontal ? half : 0)), float(g.y() + (horizontal ? 0 : half * f)));
    m.scale(horizontal ? float(k) : 1.f, horizontal ? 1.f : float(k), 1);
    m.translate(float(-g.x()), float(-g.y()));
    return m;
}

QMatrix4x4 LayerHostTransforms::nudge(NudgeEdge edge, DockPosition position, double leading, double trailing,
                                      bool flipped) {
    const double e = edge == NudgeEdge::leading ? -leading : trailing;
    QMatrix4x4 m;
    if (isHorizontal(position)) m.translate(float(e), 0);
    else m.translate(0, float(e * (flipped ? 1 : -1)));
    return m;
}

}  // namespace varomint
