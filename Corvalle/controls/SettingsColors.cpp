#include "Corvalle/controls/SettingsColors.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace corvalle {

SettingsColors SettingsColors::of(const QWidget& widget) {
    const QPalette& palette = widget.palette();
    return {.primary = palette.color(QPalette::WindowText),
            .accent = palette.color(QPalette::Highlight),
            .dark = palette.color(QPalette::Window).lightnessF() < 0.5};
}

QColor SettingsColors::primaryAt(double opacity) const {
    QColor c = primary;
    c.setAlphaF(float(opacity));
    return c;
}

QColor SettingsColors::accentAt(double opacity) const {
    QColor c = accent;
    c.setAlphaF(float(opacity));
    return c;
}

QColor mixColor(const QColor& from, const QColor& to, double amount) {
    const double t = std::clamp(amount, 0.0, 1.0);
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

}  // namespace corvalle
