#include "VaroMint_Pro/dock/motion/magnification/MagnifiedGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varomint {

QRectF MagnifiedGeometry::magnifiedFrame(const QRectF& r, double s, double n, DockPosition position) {
    if (!std::isfinite(s) || !std::isfinite(n) || !(s > 0)) return r;
    if (!(std::abs(s - 1) > 0.001) && !(std::abs(n) > 0.01)) return r;
    const double w = r.width() * s;
    const double h = r.height() * s;
    switch (position) {
    case DockPosition::bottom: return {r.center().x() + n - w / 2, r.top(), w, h};
    case DockPosition::top: return {r.center().x() + n - w / 2, r.bottom() - h, w, h};
    case DockPosition::left: return {r.left(), r.center().y() - n - h / 2, w, h};
    case DockPosition::right: return {r.right() - w, r.center().y() - n - h / 2, w, h};
    }
    return r;
}

QPointF MagnifiedGeometry::unmagnifiedPoint(const QPointF& p, const QRectF& r, double u, double s, double n,
                                            DockPosition position) {
    switch (position) {
    case DockPosition::bottom: return {u + (p.x() - u - n) / s, r.bottom() - (r.bottom() - p.y()) / s};
    case DockPosition::top: return {u + (p.x() - u - n) / s, r.top() + (p.y() - r.top()) / s};
    case DockPosition::left: return {r.left() + (p.x() - r.left()) / s, u + (p.y() - u - n) / s};
    case DockPosition::right: return {r.right() - (r.right() - p.x()) / s, u + (p.y() - u - n) / s};
    }
    return p;
}

bool MagnifiedGeometry::magnifiedIconCovers(const MagnificationLayout& layout, double x, double beyond) {
    const double h = beyond - 0.5;
    const double maxGrowth = layout.maxScale - 1;
    for (size_t j = 0; j < layout.iconSlots.size(); ++j) {
        const IconSlot& slot = layout.iconSlots[j];
        if (!layout.isVisibleMagnifying(slot)) continue;
        const double u = layout.weight(layout.effectiveDistance(j, x));
        const double w = layout.style == MagnificationStyle::bounce ? 1 : 1 + maxGrowth * u;
        if (!(h <= (w - 1) * layout.iconSize + std::max(slot.lastBounceOffset, 0.0))) continue;
        double e = slot.reach(layout.iconSize);
        if (std::abs(slot.lastTilt) > 0.01 && e > 0) {
            const double theta = std::abs(slot.lastTilt) * std::numbers::pi / 180;
            e = std::cos(theta) * e / std::max(0.5, 1 - std::sin(theta) * e / 500);
        }
        e *= w;
        if (layout.style == MagnificationStyle::wave) {
            const double share = maxGrowth > 0.001 ? std::max((slot.lastScale - 1) / maxGrowth, 0.0) * 4 : 0;
            const double phi = share * slot.bounceScaleCurrent * std::numbers::pi / 180;
            if (phi > 0.0005) e = e * std::cos(phi) + layout.iconSize * slot.lastScale * std::sin(phi);
        }
        if (std::abs(x - (slot.centerAxis + slot.lastNudge)) <= e) return true;
    }
    return false;
}

}  // namespace varomint
