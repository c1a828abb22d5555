#include "Corvalle/controls/SettingsTintedLabel.h"

#include <QApplication>
#include <QEvent>

namespace corvalle {

SettingsTintedLabel::SettingsTintedLabel(const QString& text, const QFont& font, double primaryOpacity, QWidget* parent)
    : QLabel(text, parent), opacity_(primaryOpacity) {
    setTextFormat(Qt::PlainText);
    setFont(font);
    apply();
}

void SettingsTintedLabel::setPrimaryOpacity(double opacity) {
    opacity_ = opacity;
    fixed_.reset();
    apply();
}

void SettingsTintedLabel::setFixedColor(std::optional<QColor> color) {
    fixed_ = color;
    apply();
}

void SettingsTintedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) apply();
}

void SettingsTintedLabel::apply() {
    if (applying_) return;
    applying_ = true;
    // The primary colour of the surroundings, not our own tinted one.
    const QPalette around = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    QColor color = fixed_.value_or(around.color(QPalette::WindowText));
    if (!fixed_) color.setAlphaF(float(color.alphaF() * opacity_));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    applying_ = false;
}

}  // namespace corvalle
