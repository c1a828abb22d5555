#include "VaroMint_Pro/settingspages/appearance/PresetBinding.h"

#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

namespace varomint {

namespace K = SettingsKeys;

// Panel spacing is written by the spacing presets but never read back, so it is not watched.
std::shared_ptr<corvalle::ValueBinding<SpacingPreset>> spacingPresetBinding(QObject* owner, const Defaults& defaults) {
    return std::make_shared<PresetBinding<SpacingPreset>>(
        owner, std::initializer_list<const SettingsKey<double>*>{&K::iconSpacing(), &K::dockEdgePadding(), &K::widgetGap()},
        defaults);
}

std::shared_ptr<corvalle::ValueBinding<RadiusPreset>> radiusPresetBinding(QObject* owner, const Defaults& defaults) {
    return std::make_shared<PresetBinding<RadiusPreset>>(
        owner, std::initializer_list<const SettingsKey<double>*>{&K::dockBackgroundRadius(), &K::cardCornerRadiusExtra()},
        defaults);
}

std::shared_ptr<corvalle::ValueBinding<BorderPreset>> borderPresetBinding(QObject* owner, const Defaults& defaults) {
    return std::make_shared<PresetBinding<BorderPreset>>(
        owner,
        std::initializer_list<const SettingsKey<double>*>{&K::dockBackgroundBorderOpacity(), &K::dockBackgroundBorderWidth()},
        defaults);
}

}  // namespace varomint
