#include "Corvalle/controls/SettingsPlainButton.h"

#include <QPainter>

namespace corvalle {

SettingsPlainButton::SettingsPlainButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
    // Return in a sheet belongs to its fields, not to whichever button a dialog would pick.
    setAutoDefault(false);
    hoverFade_.setChanged([this] { update(); });
}

void SettingsPlainButton::setHovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    hoverFade_.moveTo(hovered ? 1 : 0, hoverSpring_, *this);
    update();
}

void SettingsPlainButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double amount = hoverFade_.value();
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
