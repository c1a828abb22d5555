#include "VaroMint_Pro/ui/PressableButtonStyle.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

namespace varomint {

PressableButtonStyle::PressableButtonStyle(QAbstractButton& button, Fields fields)
    : QObject(&button),
      button_(button),
      fields_(std::move(fields)),
      scale_(1, [this](double) { button_.update(); }),
      hover_(0, [this](double) { button_.update(); }) {
    button_.setAttribute(Qt::WA_Hover);
    button_.installEventFilter(this);
    connect(&button_, &QAbstractButton::pressed, this, &PressableButtonStyle::followPress);
    connect(&button_, &QAbstractButton::released, this, &PressableButtonStyle::followPress);
}

void PressableButtonStyle::applyScale(QPainter& painter, const QRectF& rect) const {
    const QPointF centre = rect.center();
    painter.translate(centre);
    painter.scale(scale(), scale());
    painter.translate(-centre);
}

bool PressableButtonStyle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &button_) {
        if (event->type() == QEvent::Enter) setHovered(true);
        if (event->type() == QEvent::Leave) setHovered(false);
    }
    return QObject::eventFilter(watched, event);
}

void PressableButtonStyle::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    springTo(hover_, hovered ? 1 : 0, fields_.hoverAnimation);
    if (fields_.isHovered.set) fields_.isHovered.set(hovered);
}

void PressableButtonStyle::followPress() {
    const bool pressed = button_.isDown();
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    springTo(scale_, pressed ? fields_.pressScale : 1, fields_.pressAnimation);
    if (fields_.isPressed && fields_.isPressed->set) fields_.isPressed->set(pressed);
}

void PressableButtonStyle::springTo(AnimatedValue& value, double target, SpringCurve spring) {
    if (fields_.followsAnimationSpeed) value.spring(target, spring);
    else value.spring(target, spring, 1);
}

}  // namespace varomint
