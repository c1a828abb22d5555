#include "Corvalle/controls/SettingsPlainButton.h"

#include <QPainter>

namespace corvalle {

SettingsPlainButton::SettingsPlainButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    // Return in a sheet belongs to its fields, not to whichever button a dialog would pick.
    setAutoDefault(false);
    hoverFade_.setDuration(150);
    hoverFade_.setEasingCurve(QEasingCurve::OutCubic);
    hoverFade_.setStartValue(0.0);
    hoverFade_.setEndValue(0.0);
    connect(&hoverFade_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void SettingsPlainButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    const double from = hoverFade_.currentValue().toDouble();
    hoverFade_.stop();
    hoverFade_.setStartValue(from);
    hoverFade_.setEndValue(hovered ? 1.0 : 0.0);
    if (isVisible()) hoverFade_.start();
    else hoverFade_.setCurrentTime(hoverFade_.duration());
    update();
}

void SettingsPlainButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double amount = hoverFade_.currentValue().toDouble();
    p.setOpacity(opacityAt(false) * (1 - amount) + opacityAt(true) * amount);
    paintButton(p);
}

void SettingsPlainButton::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QPushButton::enterEvent(event);
}

void SettingsPlainButton::leaveEvent(QEvent* event) {
    setHovered(false);
    QPushButton::leaveEvent(event);
}

}  // namespace corvalle
