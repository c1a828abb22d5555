#pragma once

#include <QColor>

class QWidget;

namespace corvalle {

// The settings library's shared tints: the primary label colour (dark text on light, light text
// on dark) at fixed opacities, read from a widget's palette so they follow the colour scheme.
struct SettingsColors {
    QColor primary;
    QColor accent;
    bool dark = false;

    static SettingsColors of(const QWidget& widget);

    QColor primaryAt(double opacity) const;
    QColor accentAt(double opacity) const;
    // One opacity of the primary colour in the dark appearance, another in the light one.
    QColor primaryAt(double darkOpacity, double lightOpacity) const { return primaryAt(dark ? darkOpacity : lightOpacity); }

    QColor secondaryText() const { return primaryAt(0.76); }
    QColor tertiaryText() const { return primaryAt(0.62); }
    QColor icon() const { return primaryAt(0.68); }
    QColor stroke() const { return primaryAt(0.22); }
};

}  // namespace corvalle
