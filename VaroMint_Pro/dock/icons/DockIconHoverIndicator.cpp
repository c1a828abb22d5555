#include "VaroMint_Pro/dock/icons/DockIconHoverIndicator.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/motion/effects/LaunchingIndicatorPulse.h"
#include "VaroMint_Pro/ui/DrawingChange.h"

#include <QPainter>

#include <cmath>

namespace varomint {

DockIconHoverIndicator::DockIconHoverIndicator(DockIconHoverState* hoverState, const DockIndicator& indicator,
                                               QWidget* parent)
    : QWidget(parent), hoverState_(hoverState), indicator_(indicator),
      hover_(hoverState && hoverState->isHovered() ? 1 : 0, [this](double) { redraw(*this); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (hoverState_)
        connect(hoverState_, &DockIconHoverState::isHoveredChanged, this,
                [this] { hover_.spring(isHovered() ? 1 : 0, kHoverSpring); });
    resize(sizeHint());
}

bool DockIconHoverIndicator::isHovered() const { return hoverState_ && hoverState_->isHovered(); }

void DockIconHoverIndicator::setIndicator(const DockIndicator& indicator) {
    if (indicator == indicator_) return;
    indicator_ = indicator;
    updatePulse();
    redraw(*this);
}

DockIndicator DockIconHoverIndicator::indicator() const {
    DockIndicator drawn = indicator_;
    drawn.isHovered = isHovered();
    return drawn;
}

QSize DockIconHoverIndicator::sizeHint() const {
    const double length = std::ceil(indicator_.iconSize), across = DockIndicator::kThickness;
    return isVertical(indicator_.position) ? QSize(int(across), int(length)) : QSize(int(length), int(across));
}

void DockIconHoverIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updatePulse();
}

// The pulse starts once the launching strip is in a window and goes on across changes of its
// dots; it ends with the launch, or by itself once it has run its repeats.
void DockIconHoverIndicator::updatePulse() {
    if (indicator_.state != DockIconState::launching) {
        pulse_.stop();
        pulseOpacity_ = 1;
        return;
    }
    if (pulse_.isRunning() || !window() || !isVisible()) return;
    const double speed = currentAnimationSpeed();
    const auto total = scaledAnimationDuration(
        seconds(2 * LaunchingIndicatorPulse::kHalfCycle * LaunchingIndicatorPulse::kRepeats), speed);
    if (!total) return;
    const double length = std::chrono::duration<double>(*total).count();
    pulse_.start(
        *total, [](double linear) { return linear; },
        [this, length, speed](double progress) {
            pulseOpacity_ = progress < 1 ? LaunchingIndicatorPulse::opacity(progress * length, speed) : 1;
            redraw(*this);
        },
        [this] {
            pulseOpacity_ = 1;
            redraw(*this);
        });
}

void DockIconHoverIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    indicator().paint(painter, QRectF(rect()), DockIndicatorColors::current(systemColorScheme()), pulseOpacity_,
                      hover_.value());
}

}  // namespace varomint
