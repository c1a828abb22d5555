#include "VaroMint_Pro/ui/ProgressRing.h"

#include <QPainter>

#include <algorithm>

namespace varomint {

ProgressRing::ProgressRing(int side, double turnSeconds, QWidget* parent)
    : QWidget(parent), side_(side), turnSeconds_(turnSeconds) {
    setFixedSize(side, side);
}

void ProgressRing::turn() {
    turn_.start(seconds(turnSeconds_), [](double t) { return t; },
                [this](double p) {
                    angle_ = 360 * p;
                    update();
                },
                [this] {
                    if (isVisible()) turn();
                });
}

void ProgressRing::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn();
}

void ProgressRing::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Off screen it does not turn, so it schedules no frames.
    turn_.stop();
    angle_ = 0;
}

void ProgressRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = side_ * 0.12;
    QPen pen(ringColor(), std::max(1.5, side_ / 9.0));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), int(-angle_ * 16), 270 * 16);
}

}  // namespace varomint
