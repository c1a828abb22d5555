#include "VaroMint_Pro/ui/EdgePressRemap.h"

#include <algorithm>

namespace varomint {

namespace {

constexpr double kMappedInset = 1;
constexpr double kEdgeInset = 4;
constexpr double kNearAlongDock = 2;

bool containsPoint(const QRectF& r, QPointF p) {
    return p.x() >= r.left() && p.x() < r.left() + r.width() && p.y() >= r.top() && p.y() < r.top() + r.height();
}

bool between(double value, double low, double high) { return value >= low && value <= high; }

QPointF keptInside(QPointF p, const QRectF& r, double inset) {
    // max before min, so a rectangle thinner than twice the inset gives its far edge.
    return {std::min(std::max(p.x(), r.left() + inset), r.left() + r.width() - inset),
            std::min(std::max(p.y(), r.top() + inset), r.top() + r.height() - inset)};
}

bool nearContent(QPointF m, const QRectF& c, bool horizontal) {
    const double minX = c.left();
    const double maxX = c.left() + c.width();
    const double minY = c.top();
    const double maxY = c.top() + c.height();
    if (horizontal)
        return between(m.x(), minX - kNearAlongDock, maxX + kNearAlongDock) &&
               between(m.y(), minY - c.height(), maxY + c.height());
    return between(m.y(), minY - kNearAlongDock, maxY + kNearAlongDock) &&
           between(m.x(), minX - c.width(), maxX + c.width());
}

}  // namespace

std::optional<QPointF> edgeRemappedPressLocation(QPointF point, const QRectF& content, const QRectF& hit,
                                                 bool horizontalDock, std::optional<QPointF> mapped) {
    if (content.isEmpty() || hit.isEmpty() || !containsPoint(hit, point)) return std::nullopt;
    if (mapped && nearContent(*mapped, content, horizontalDock)) return keptInside(*mapped, content, kMappedInset);
    if (containsPoint(content, point)) return std::nullopt;
    // Beside the content along the dock, not between it and the screen edge.
    if (horizontalDock ? between(point.y(), content.top(), content.top() + content.height())
                       : between(point.x(), content.left(), content.left() + content.width()))
        return std::nullopt;
    return keptInside(point, content, kEdgeInset);
}

}  // namespace varomint
