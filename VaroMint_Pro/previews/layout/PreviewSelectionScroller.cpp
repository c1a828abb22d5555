#include "VaroMint_Pro/previews/layout/PreviewSelectionScroller.h"

#include "VaroMint_Pro/ui/SpringCurve.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace varomint {

namespace {

constexpr double kSpringResponse = 0.125;
constexpr double kSpringDamping = 0.85;

int centred(int targetCentre, int viewport, int content) {
    const int range = std::max(0, content - viewport);
    return std::clamp(targetCentre - viewport / 2, 0, range);
}

}  // namespace

PreviewSelectionScroller::PreviewSelectionScroller(QScrollArea* area) : area_(area) {}

QPoint PreviewSelectionScroller::centredOffset(const QRect& target, QSize viewport, QSize content) {
    return {centred(target.center().x(), viewport.width(), content.width()),
            centred(target.center().y(), viewport.height(), content.height())};
}

void PreviewSelectionScroller::centreOn(const QRect& target, bool animated) {
    if (!area_ || !area_->widget()) return;
    const QPoint to = centredOffset(target, area_->viewport()->size(), area_->widget()->size());
    QScrollBar* horizontal = area_->horizontalScrollBar();
    QScrollBar* vertical = area_->verticalScrollBar();
    const std::optional<SpringCurve> spring =
        animated ? scaledSpring(SpringCurve(kSpringResponse, kSpringDamping), currentAnimationSpeed()) : std::nullopt;
    if (!spring) {
        animation_.stop();
        horizontal->setValue(to.x());
        vertical->setValue(to.y());
        return;
    }
    const QPoint from(horizontal->value(), vertical->value());
    QPointer<QScrollArea> area = area_;
    animation_.start(*spring, [area, from, to](double progress) {
        if (!area) return;
        const QPointF at = QPointF(from) + (QPointF(to) - QPointF(from)) * progress;
        area->horizontalScrollBar()->setValue(qRound(at.x()));
        area->verticalScrollBar()->setValue(qRound(at.y()));
    });
}

}  // namespace varomint
