#include "VaroMint_Pro/settings/keys/CustomIconScales.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include <algorithm>
#include <cmath>

namespace varomint {

double customIconScale(const QMap<QString, double>& scales, const QString& path) {
    return scales.value(path, kNaturalCustomIconScale);
}

QMap<QString, double> withCustomIconScale(QMap<QString, double> scales, const QString& path, double scale) {
    const double clamped = std::clamp(scale, kMinCustomIconScale, kMaxCustomIconScale);
    if (std::abs(clamped - kNaturalCustomIconScale) < kNaturalCustomIconScaleTolerance)
        scales.remove(path);
    else
        scales.insert(path, clamped);
    return scales;
}

void setCustomIconScale(const Defaults& defaults, const QString& path, double scale) {
    const SettingsKey<QMap<QString, double>>& key = SettingsKeys::customIconScales();
    defaults.set(key, withCustomIconScale(defaults.get(key), path, scale));
}

bool removeCustomIconScale(const Defaults& defaults, const QString& path) {
    const SettingsKey<QMap<QString, double>>& key = SettingsKeys::customIconScales();
    QMap<QString, double> scales = defaults.get(key);
    if (scales.remove(path) == 0) return false;
    defaults.set(key, scales);
    return true;
}

}  // namespace varomint
