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

int SettingsTintedLabel::heightForWidth(int width) const {
    if (!wordWrap()) return QLabel::heightForWidth(width);
    Heights& h = heights_;
    if (h.text != text() || h.font != font() || h.margins != contentsMargins() || h.margin != margin() ||
        h.indent != indent()) {
        h = {text(), font(), contentsMargins(), margin(), indent(), {}};
    }
    for (const auto& [measuredWidth, height] : h.byWidth)
        if (measuredWidth == width) return height;
    const int height = QLabel::heightForWidth(width);
    // A few widths are enough: a layout settles on one width, its neighbours try one or two more.
    if (h.byWidth.size() >= 8) h.byWidth.removeFirst();
    h.byWidth.append({width, height});
    return height;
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
