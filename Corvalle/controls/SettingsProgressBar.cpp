#include "Corvalle/controls/SettingsProgressBar.h"

#include "Corvalle/controls/StepRules.h"

#include <QPainter>
#include <QPainterPath>

namespace corvalle {

SettingsProgressBar::SettingsProgressBar(int totalSteps, int currentStep, QColor activeColor, QColor inactiveColor,
                                         double height, double cornerRadius, QWidget* parent)
    : QWidget(parent), total_(totalSteps), current_(currentStep), active_(activeColor), inactive_(inactiveColor),
      height_(height), radius_(cornerRadius) {
    setFixedHeight(int(std::ceil(height)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsProgressBar::setCurrentStep(int step) {
    current_ = step;
    update();
}

double SettingsProgressBar::fillWidth() const { return progressFillWidth(width(), total_, current_); }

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
