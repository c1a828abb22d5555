#include "Corvalle/controls/SettingsColors.h"

#include <QPalette>
#include <QWidget>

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

}  // namespace corvalle
