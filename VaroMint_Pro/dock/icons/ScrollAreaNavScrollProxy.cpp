#include "VaroMint_Pro/dock/icons/ScrollAreaNavScrollProxy.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace varomint {

ScrollAreaNavScrollProxy::ScrollAreaNavScrollProxy(QScrollArea* area, DockPosition position)
    : QObject(area), area_(area), position_(position) {}

int ScrollAreaNavScrollProxy::centredValue(double tileStart, double tileLength, double viewportLength, int maximum) {
    const double value = tileStart + tileLength / 2 - viewportLength / 2;
    return std::clamp(int(std::lround(value)), 0, std::max(0, maximum));
}

void ScrollAreaNavScrollProxy::scrollToCentre(const QString& iconId, std::optional<SpringCurve> animation) {
    if (!area_ || !area_->widget()) return;
    auto* tile = area_->widget()->findChild<QWidget*>(iconId);
    if (!tile) return;
    const bool horizontal = isHorizontal(position_);
    QScrollBar* bar = horizontal ? area_->horizontalScrollBar() : area_->verticalScrollBar();
    const QRect frame(tile->mapTo(area_->widget(), QPoint(0, 0)), tile->size());
    const QSize viewport = area_->viewport()->size();
    const int target = horizontal ? centredValue(frame.x(), frame.width(), viewport.width(), bar->maximum())
                                  : centredValue(frame.y(), frame.height(), viewport.height(), bar->maximum());
    animation_.stop();
    if (!animation) return bar->setValue(target);
    const double from = bar->value();
    animation_.start(*animation, [bar = QPointer<QScrollBar>(bar), from, target](double p) {
        if (bar) bar->setValue(int(std::lround(from + (target - from) * p)));
    });
}

}  // namespace varomint
