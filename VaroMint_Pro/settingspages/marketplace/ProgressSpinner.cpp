#include "VaroMint_Pro/settingspages/marketplace/ProgressSpinner.h"

#include "Corvalle/controls/SettingsColors.h"

#include <QPainter>

namespace varomint {

namespace {
constexpr platform::Duration kSpinTime{900'000'000};
}

ProgressSpinner::ProgressSpinner(int side, QWidget* parent) : QWidget(parent), side_(side) {
    setFixedSize(side, side);
    spin_.setChanged([this] {
        if (isVisible() && !spin_.isMoving()) turn();
        update();
    });
}

void ProgressSpinner::turn() {
    spin_.restartFrom(0);
    spin_.easeTo(360, kSpinTime, {0, 0, 1, 1});
}

void ProgressSpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn();
}

void ProgressSpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Off screen it does not turn, so it schedules no frames.
    spin_.jumpTo(0);
}

void ProgressSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = side_ * 0.12;
    QPen pen(corvalle::SettingsColors::of(*this).secondaryText(), std::max(1.5, side_ / 9.0));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), int(-spin_.value() * 16), 270 * 16);
}

}  // namespace varomint
