#include "VaroMint_Pro/dock/icons/DockScrollVisibilityModifier.h"

#include <QAbstractScrollArea>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace varomint {

DockScrollVisibilityModifier::DockScrollVisibilityModifier(DockPosition position, double threshold,
                                                           std::function<void(bool)> action)
    : position_(position), threshold_(threshold), action_(std::move(action)) {}

bool DockScrollVisibilityModifier::isVisible(DockPosition position, double threshold, const Geometry& geometry) {
    if (!geometry.visibleBounds) return true;
    const QRectF& bounds = *geometry.visibleBounds;
    const QRectF& frame = geometry.frame;
    const bool horizontal = isHorizontal(position);
    const double length = horizontal ? frame.width() : frame.height();
    if (!(length > 0)) return false;
    const double overlap = horizontal ? std::min(frame.right(), bounds.right()) - std::max(frame.left(), bounds.left())
                                      : std::min(frame.bottom(), bounds.bottom()) - std::max(frame.top(), bounds.top());
    const double inside = std::max(0.0, overlap);
    if (threshold >= 1) return inside >= length - kWholeTileAllowance;
    return inside / length >= threshold;
}

DockScrollVisibilityModifier::Geometry DockScrollVisibilityModifier::geometryOf(const QWidget& tile) {
    for (QWidget* ancestor = tile.parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (const QVariant bounds = ancestor->property(kVisibleBoundsProperty); bounds.isValid())
            return {.visibleBounds = bounds.toRectF(),
                    .frame = QRectF(QPointF(tile.mapTo(ancestor, QPoint(0, 0))), QSizeF(tile.size()))};
        auto* area = qobject_cast<QAbstractScrollArea*>(ancestor->parentWidget());
        if (area && area->viewport() == ancestor) {
            return {.visibleBounds = QRectF(ancestor->rect()),
                    .frame = QRectF(QPointF(tile.mapTo(ancestor, QPoint(0, 0))), QSizeF(tile.size()))};
        }
    }
    return {.visibleBounds = std::nullopt, .frame = QRectF(QPointF(0, 0), QSizeF(tile.size()))};
}

void DockScrollVisibilityModifier::update(const Geometry& geometry) { report(isVisible(position_, threshold_, geometry)); }

void DockScrollVisibilityModifier::report(bool visible) {
    if (lastVisible_ == visible) return;
    lastVisible_ = visible;
    if (action_) action_(visible);
}

}  // namespace varomint
