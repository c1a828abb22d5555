#include "VaroMint_Pro/ui/ColorScheme.h"

#include "Platform/app/Constants.h"

#include <QGuiApplication>
#include <QPalette>

namespace varomint {

ColorScheme colorSchemeFor(std::optional<QLatin1StringView> appearance, ColorScheme system) {
    if (!appearance) return system;
    return *appearance == platform::kNSAppearanceNameAqua ? ColorScheme::light : ColorScheme::dark;
}

ColorScheme systemColorScheme() {
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

}  // namespace varomint
