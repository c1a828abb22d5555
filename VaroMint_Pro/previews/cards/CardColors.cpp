#include "VaroMint_Pro/previews/cards/CardColors.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <QApplication>
#include <QPalette>

namespace varomint::card_colors {

QColor tertiary(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(0, 0, 0, 66) : QColor(255, 255, 255, 64);
}

QColor quaternary(ColorScheme scheme) {
    return scheme == ColorScheme::light ? QColor(0, 0, 0, 26) : QColor(255, 255, 255, 26);
}

QColor highlight() {
    if (const auto custom = Defaults::standard().get(SettingsKeys::customAccentColor()))
        return QColor::fromRgbF(float(custom->red), float(custom->green), float(custom->blue));
    return QApplication::palette().color(QPalette::Highlight);
}

}  // namespace varomint::card_colors
