#include "Corvalle/controls/SettingsProgressBar.h"

#include "Corvalle/controls/SettingsColors.h"

#include "Corvalle/controls/StepRules.h"

#include <QPainter>
#include <QPainterPath>

namespace corvalle {

namespace {
constexpr SettingsSpring kProgressSpring{0.3, 0.85};
}  // namespace

SettingsProgressBar::SettingsProgressBar(int totalSteps, int currentStep, QColor activeColor, QColor inactiveColor,
                                         double height, double cornerRadius, bool animated, QWidget* parent)
    : QWidget(parent), total_(totalSteps), current_(currentStep), active_(activeColor), inactive_(inactiveColor),
      height_(height), radius_(cornerRadius), animated_(animated), fraction_(progressFraction(totalSteps, currentStep)) {
    fraction_.setChanged([this] { update(); });
    setFixedHeight(int(std::ceil(height)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsProgressBar::setCurrentStep(int step) {
    current_ = step;
    const double target = progressFraction(total_, step);
    if (animated_) fraction_.animateTo(target, kProgressSpring);
    else fraction_.jumpTo(target);
    update();
}

double SettingsProgressBar::fillWidth() const { return progressFillWidth(width(), fraction_.value()); }

void SettingsProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), radius_, radius_);
    p.fillPath(track, inactive_);
    const double fill = fillWidth();
    if (fill <= 0) return;
    QPainterPath bar;
    bar.addRoundedRect(QRectF(0, 0, fill, height()), radius_, radius_);
    p.fillPath(bar, active_);
}

}  // namespace corvalle
