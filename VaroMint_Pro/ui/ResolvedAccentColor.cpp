#include "VaroMint_Pro/ui/ResolvedAccentColor.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"

#include <QApplication>
#include <QPalette>

namespace varomint {

QColor resolvedAccentColor() {
    if (const auto custom = Defaults::standard().get(SettingsKeys::customAccentColor()))
        return QColor::fromRgbF(float(custom->red), float(custom->green), float(custom->blue));
    return QApplication::palette().color(QPalette::Highlight);
}

}  // namespace varomint
