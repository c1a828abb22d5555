#include "VaroMint_Pro/settingspages/appearance/AppearanceMaterialSection.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

}  // namespace

AppearanceMaterialSection::AppearanceMaterialSection(QWidget* parent)
    : corvalle::SettingsSection(localized("Material", "Settings section title"), parent) {
    std::vector<PickerOption<DockBackgroundMaterial>> options;
    for (DockBackgroundMaterial m : {DockBackgroundMaterial::ultraThin, DockBackgroundMaterial::thin,
                                     DockBackgroundMaterial::regular, DockBackgroundMaterial::thick,
                                     DockBackgroundMaterial::ultraThick})
        options.push_back(pickerOptionLabel(m, [](DockBackgroundMaterial v) { return displayName(v); }));
    blurStyle_ = settingsEnumPicker(localized("Blur Style", "Settings control title"), QString(), std::nullopt, options,
                                    settingValue(this, K::dockBackgroundMaterial()));
    addRow(marked(blurStyle_, QStringLiteral("appearance.blurStyle")));
    // Only the dock's own style counts; a frosted panel style does not bring the section.
    new SettingBinding<DockBackgroundStyle>(this, K::dockBackgroundStyle(), [this](DockBackgroundStyle) { refresh(); });
    refresh();
}

void AppearanceMaterialSection::refresh() {
    showWhile(*this, Defaults::standard().get(K::dockBackgroundStyle()) == DockBackgroundStyle::frostedMaterial);
}

}  // namespace varomint
