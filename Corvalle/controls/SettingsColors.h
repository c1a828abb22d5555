#pragma once

#include <QColor>

class QWidget;

namespace corvalle {

inline constexpr double kSecondaryTextOpacity = 0.76;
inline constexpr double kTertiaryTextOpacity = 0.62;
inline constexpr double kIconOpacity = 0.68;
inline constexpr double kStrokeOpacity = 0.22;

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

    QColor secondaryText() const { return primaryAt(kSecondaryTextOpacity); }
    QColor tertiaryText() const { return primaryAt(kTertiaryTextOpacity); }
    QColor icon() const { return primaryAt(kIconOpacity); }
    QColor stroke() const { return primaryAt(kStrokeOpacity); }
};

// The colour between `from` (at 0) and `to` (at 1), clamped; for looks on their way between two.
QColor mixColor(const QColor& from, const QColor& to, double amount);

}  // namespace corvalle
