#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockItemIconPresentation.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/CustomIconScales.h"

#include <algorithm>

namespace varomint {

DockItemIconMetrics DockItemIconMetrics::current() {
    const Defaults& defaults = Defaults::standard();
    return {defaults.get(SettingsKeys::customIconScales()), defaults.get(SettingsKeys::iconInsetPadding()),
            defaults.get(SettingsKeys::dockIconSize())};
}

double DockItemIconMetrics::scaleOf(const QString& path, const QMap<QString, double>& scales) {
    return std::clamp(varomint::customIconScale(scales, path), kMinCustomIconScale, kMaxCustomIconScale);
}

double DockItemIconMetrics::customIconScale(const DockItem& item, const QMap<QString, double>& scales) {
    const std::optional<QString> path = DockItemIconPresentation::effectiveCustomIconPath(item);
    return path ? scaleOf(*path, scales) : kNaturalCustomIconScale;
}

}  // namespace varomint
