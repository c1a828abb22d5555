#include "VaroMint_Pro/dock/motion/magnification/LayerHostTransforms.h"

#include <cmath>
#include <numbers>

namespace varomint {

namespace {

// Below these angles a tile is drawn without rotation, so a resting tile is a pure scale.
constexpr double kRotationThreshold = 0.01;
// The depth of the perspective a tilt is seen with: 1/500 per point.
constexpr double kPerspective = 0.002;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// A rotation of the layer's plane about its y axis (`aboutY`) or x axis by `degrees`, seen in
// perspective: the plane's points stay at z = 0 before it, so the result is a projective map.
QTransform tiltInPerspective(double degrees, bool aboutY) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    // Rotating about y sends x to depth -x sin; about x sends y to depth y sin. The perspective
    // divides by 1 - depth / 500.
    if (aboutY) return QTransform(c, 0, kPerspective * s, 0, 1, 0, 0, 0, 1);
    return QTransform(1, 0, 0, 0, c, -kPerspective * s, 0, 0, 1);
}

}  // namespace

std::optional<QTransform> LayerHostTransforms::icon(const IconMagnificationValues& v, const QSizeF& size,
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

    // Products apply left to right to a point.
    QTransform m = QTransform::fromTranslate(-a.x(), -a.y());
    if (std::abs(v.bounceRotation) > kRotationThreshold) m *= QTransform().rotate(v.bounceRotation * f);
    if (std::abs(v.tilt) > kRotationThreshold) {
        m *= isHorizontal(v.dockPosition) ? tiltInPerspective(v.tilt, true) : tiltInPerspective(v.tilt * f, false);
    }
    m *= QTransform::fromScale(v.scale, v.scale);
    double dx = 0;
    double dy = 0;
    switch (v.dockPosition) {
    case DockPosition::bottom: dx = v.nudge; dy = -v.bounceOffset; break;
    case DockPosition::top: dx = v.nudge; dy = v.bounceOffset; break;
    case DockPosition::left: dy = v.nudge; dx = v.bounceOffset; break;
    case DockPosition::right: dy = v.nudge; dx = -v.bounceOffset; break;
    }
    m *= QTransform::fromTranslate(a.x() + dx, a.y() + dy * f);
    return m;
}

std::optional<QTransform> LayerHostTransforms::stretch(DockPosition position, double leading, double trailing,
                                                       const QSizeF& size, const QPointF& anchorPoint,
                                                       bool flipped) {
    const bool horizontal = isHorizontal(position);
    const double d = horizontal ? size.width() : size.height();
    if (d <= 0) return std::nullopt;
    const double half = (trailing - leading) * 0.5;
    const double f = flipped ? 1 : -1;
    const double k = (leading + d + trailing) / d;
    const QPointF g(size.width() * (0.5 - anchorPoint.x()), size.height() * (0.5 - anchorPoint.y()));
    return QTransform::fromTranslate(-g.x(), -g.y()) * QTransform::fromScale(horizontal ? k : 1, horizontal ? 1 : k) *
           QTransform::fromTranslate(g.x() + (horizontal ? half : 0), g.y() + (horizontal ? 0 : half * f));
}

QTransform LayerHostTransforms::nudge(NudgeEdge edge, DockPosition position, double leading, double trailing,
                                      bool flipped) {
    const double e = edge == NudgeEdge::leading ? -leading : trailing;
    if (isHorizontal(position)) return QTransform::fromTranslate(e, 0);
    return QTransform::fromTranslate(0, e * (flipped ? 1 : -1));
}

}  // namespace varomint
