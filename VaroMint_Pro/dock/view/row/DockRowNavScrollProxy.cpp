#include "VaroMint_Pro/dock/view/row/DockRowNavScrollProxy.h"

#include "VaroMint_Pro/dock/view/row/DockRowView.h"

#include <algorithm>

namespace varomint {

DockRowNavScrollProxy::DockRowNavScrollProxy(DockRowView& row) : row_(&row) {}

double DockRowNavScrollProxy::centredOffset(double offset, double tileCentre, double viewportCentre, double maximum) {
    return std::clamp(offset + tileCentre - viewportCentre, 0.0, std::max(0.0, maximum));
}

void DockRowNavScrollProxy::scrollToCentre(const QString& iconId, std::optional<SpringCurve> animation) {
    if (!row_) return;
    auto* tile = row_->findChild<QWidget*>(iconId);
    QWidget* visible = row_->pinnedDropAreaFrame();
    if (!tile || !visible) return;
    const bool horizontal = isHorizontal(row_->plan().edge);
    const QPointF tileCentre = QPointF(tile->mapTo(row_, QPoint(0, 0))) + QRectF(tile->rect()).center();
    const QPointF visibleCentre = QPointF(visible->mapTo(row_, QPoint(0, 0))) + QRectF(visible->rect()).center();
    const double from = row_->scrollOffset();
    const double target = centredOffset(from, horizontal ? tileCentre.x() : tileCentre.y(),
                                        horizontal ? visibleCentre.x() : visibleCentre.y(),
                                        row_->scrolling().contentOverflow());
    animation_.stop();
    if (!animation) return row_->setScrollOffset(target);
    animation_.start(*animation, [row = row_, from, target](double p) {
        if (row) row->setScrollOffset(from + (target - from) * p);
    });
}

}  // namespace varomint
