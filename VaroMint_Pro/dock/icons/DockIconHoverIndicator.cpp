#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"

#include "VaroMint_Pro/dock/window/services/DockIconHoverState.h"

#include <QPainter>

#include <cmath>

namespace varomint {

DockIconHoverIndicator::DockIconHoverIndicator(DockIconHoverState* hoverState, const DockIndicator& indicator,
                                               QWidget* parent)
    : QWidget(parent), hoverState_(hoverState), indicator_(indicator) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (hoverState_) connect(hoverState_, &DockIconHoverState::isHoveredChanged, this, [this] { update(); });
    resize(sizeHint());
}

void DockIconHoverIndicator::setIndicator(const DockIndicator& indicator) {
    if (indicator == indicator_) return;
    indicator_ = indicator;
    update();
}

DockIndicator DockIconHoverIndicator::indicator() const {
    DockIndicator drawn = indicator_;
    drawn.isHovered = hoverState_ && hoverState_->isHovered();
    return drawn;
}

QSize DockIconHoverIndicator::sizeHint() const {
    const double length = std::ceil(indicator_.iconSize), across = DockIndicator::kThickness;
    return isVertical(indicator_.position) ? QSize(int(across), int(length)) : QSize(int(length), int(across));
}

void DockIconHoverIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    indicator().paint(painter, QRectF(rect()), DockIndicatorColors::current(systemColorScheme()));
}

}  // namespace varomint
