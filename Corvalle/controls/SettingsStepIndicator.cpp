#include "Corvalle/controls/SettingsStepIndicator.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QPainter>

#include <cmath>

namespace corvalle {

SettingsStepIndicator::SettingsStepIndicator(int totalSteps, int currentStep, QColor activeColor, QColor inactiveColor,
                                             double dotSize, double spacing, bool animated, QWidget* parent)
    : QWidget(parent), total_(std::max(totalSteps, 0)), current_(currentStep), active_(activeColor),
      inactive_(inactiveColor), dotSize_(dotSize), spacing_(spacing),
      motion_(total_, currentStep, animated, [this] { update(); }) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SettingsStepIndicator::setCurrentStep(int step) {
    current_ = step;
    motion_.setCurrentStep(step);
    update();
}

QSize SettingsStepIndicator::sizeHint() const {
    const double width = total_ * dotSize_ + std::max(total_ - 1, 0) * spacing_;
    // Room for the enlarged dot, which does not change the layout.
    return {int(std::ceil(width + dotSize_ * 0.2)), int(std::ceil(dotSize_ * 1.2))};
}

void SettingsStepIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double midY = height() / 2.0;
    double x = dotSize_ * 0.1;
    for (int i = 0; i < total_; ++i) {
        const double d = dotSize_ * (1 + 0.2 * motion_.current(i));
        const QPointF centre(x + dotSize_ / 2, midY);
        p.setBrush(mixColor(inactive_, active_, motion_.reached(i)));
        p.drawEllipse(centre, d / 2, d / 2);
        x += dotSize_ + spacing_;
    }
}

}  // namespace corvalle
