#include "VaroMint_Pro/dock/motion/scroll/FeatheredEdgeMask.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

constexpr int kSteps = 11;

QColor whiteAt(double opacity) {
    QColor c(Qt::white);
    c.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return c;
}

}  // namespace

QGradientStops FeatheredEdgeMask::stops(double length) const {
    if (length <= 0) return {};
    const double lead = std::min(0.5, leadingFadeDistance.value_or(fadeDistance) / length);
    const double trail = std::min(0.5, trailingFadeDistance.value_or(fadeDistance) / length);
    if (lead <= 0.001 && trail <= 0.001) return {};
    const double response = std::max(edgeResponse, 0.01);
    const double leadO = std::clamp(leadingFadeOpacity, 0.0, 1.0);
    const double trailO = std::clamp(trailingFadeOpacity, 0.0, 1.0);
    // The smoothstep raised to the response, rising from each end into the middle.
    auto curve = [&](double t) { return std::pow(t * t * (3 - 2 * t), response); };
    QGradientStops out;
    if (lead > 0.001) {
        for (int i = 0; i < kSteps; ++i) {
            const double t = static_cast<double>(i) / (kSteps - 1);
            out.append({t * lead, whiteAt(1 - (1 - curve(t)) * leadO)});
        }
    } else {
        out.append({0, whiteAt(1)});
    }
    if (trail > 0.001) {
        for (int i = 0; i < kSteps; ++i) {
            const double t = static_cast<double>(i) / (kSteps - 1);
            out.append({(1 - trail) + t * trail, whiteAt(1 - curve(t) * trailO)});
        }
    } else {
        out.append({1, whiteAt(1)});
    }
    return out;
}

void FeatheredEdgeMask::paint(QPainter& painter, const QRectF& rect) const {
    const bool horizontal = isHorizontal(position);
    const QGradientStops s = stops(horizontal ? rect.width() : rect.height());
    if (s.isEmpty()) {
        painter.fillRect(rect, Qt::white);
        return;
    }
    QLinearGradient gradient(rect.topLeft(), horizontal ? rect.topRight() : rect.bottomLeft());
    gradient.setStops(s);
    painter.fillRect(rect, gradient);
}

}  // namespace varomint
