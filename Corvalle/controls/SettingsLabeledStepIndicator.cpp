#include "Corvalle/controls/SettingsLabeledStepIndicator.h"

#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsFont.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace corvalle {

namespace {
constexpr double kCaptionGap = 6;
}  // namespace

SettingsLabeledStepIndicator::SettingsLabeledStepIndicator(QStringList steps, int currentStep, QColor activeColor,
                                                           QColor inactiveColor, double dotSize, bool animated, QWidget* parent)
    : QWidget(parent), steps_(std::move(steps)), current_(currentStep), active_(activeColor), inactive_(inactiveColor),
      dotSize_(dotSize), motion_(int(steps_.size()), currentStep, animated, [this] { update(); }) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SettingsLabeledStepIndicator::setCurrentStep(int step) {
    current_ = step;
    motion_.setCurrentStep(step);
    update();
}

QSize SettingsLabeledStepIndicator::sizeHint() const {
    const QFontMetricsF m(settingsFont(SettingsFont::caption2, font()));
    return {int(steps_.size() * 80), int(std::ceil(dotSize_ * 1.3 + kCaptionGap + m.height()))};
}

void SettingsLabeledStepIndicator::paintEvent(QPaintEvent*) {
    const qsizetype n = steps_.size();
    if (n == 0) return;
    const SettingsColors colors = SettingsColors::of(*this);
    const QFont caption = settingsFont(SettingsFont::caption2, font());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Columns and connectors stretch alike: 2n - 1 equal shares of the width.
    const double share = width() / double(2 * n - 1);
    const double dotY = dotSize_ * 0.65;
    for (qsizetype i = 0; i < n; ++i) {
        const double reached = motion_.reached(int(i));
        const double centreX = share * (2 * i) + share / 2;
        const double d = dotSize_ * (1 + 0.3 * motion_.current(int(i)));
        p.setPen(Qt::NoPen);
        p.setBrush(mixColor(inactive_, active_, reached));
        p.drawEllipse(QPointF(centreX, dotY), d / 2, d / 2);
        p.setFont(caption);
        p.setPen(mixColor(colors.secondaryText(), colors.primary, reached));
        p.drawText(QRectF(centreX - share, dotY + dotSize_ * 0.65 + kCaptionGap, 2 * share, QFontMetricsF(caption).height()),
                   Qt::AlignHCenter | Qt::AlignTop, steps_[i]);
        if (i + 1 < n) {
            p.setPen(Qt::NoPen);
            p.setBrush(mixColor(inactive_, active_, motion_.connectorReached(int(i))));
            p.drawRect(QRectF(share * (2 * i + 1), dotY - 1, share, 2));
        }
    }
}

}  // namespace corvalle
