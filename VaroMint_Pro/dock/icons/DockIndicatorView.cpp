#include "VaroMint_Pro/dock/icons/DockIndicatorView.h"

#include <QPainter>

#include <cmath>

namespace varomint {

DockIndicatorView::DockIndicatorView(const DockIndicator& indicator, QWidget* parent)
    : QWidget(parent),
      indicator_(indicator),
      scheme_(systemColorScheme()),
      hover_(indicator.isHovered ? 1 : 0, [this](double) { update(); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DockIndicatorView::setIndicator(const DockIndicator& indicator) {
    const bool hoverChanged = indicator.isHovered != indicator_.isHovered;
    indicator_ = indicator;
    if (hoverChanged) hover_.spring(indicator.isHovered ? 1 : 0, kHoverSpring);
    updateGeometry();
    update();
}

void DockIndicatorView::setPulseOpacity(double opacity) {
    if (opacity == pulseOpacity_) return;
    pulseOpacity_ = opacity;
    update();
}

void DockIndicatorView::setColorScheme(ColorScheme scheme) {
    scheme_ = scheme;
    update();
}

QSize DockIndicatorView::sizeHint() const {
    const QSizeF frame = indicator_.layout(DockIndicatorColors{}).frame;
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void DockIndicatorView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    indicator_.paint(p, QRectF(rect()), DockIndicatorColors::current(scheme_), pulseOpacity_, hover_.value());
}

}  // namespace varomint
