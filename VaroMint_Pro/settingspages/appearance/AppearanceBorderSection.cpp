#include "VaroMint_Pro/settingspages/appearance/AppearanceBorderSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/settingspages/appearance/PresetBinding.h"
#include "VaroMint_Pro/settingspages/cards/BorderSampleGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

constexpr double kPreviewHeight = 46;

}  // namespace

AppearanceBorderSection::AppearanceBorderSection(QWidget* parent)
    : corvalle::SettingsSection(localized("Border", "Settings section title"), parent) {
    presets_ = settingsChoiceCards<BorderPreset>(
        named("Border"), description("Outline drawn around the dock background."), borderPresetBinding(this),
        {{BorderPreset::none, named("None"), [] { return new BorderSampleGlyph(0, 0); }},
         {BorderPreset::thin, named("Thin"), [] { return new BorderSampleGlyph(0.5, 1); }},
         {BorderPreset::heavy, named("Heavy"), [] { return new BorderSampleGlyph(0.85, 2.5); }}},
        kPreviewHeight);
    addRow(presets_);
    addRow(adjustBlock(
        named("Adjust border"), description("Set border opacity and thickness exactly."),
        {marked(slider(this, named("Border Opacity"), {}, K::dockBackgroundBorderOpacity(), {{0, 1}, 0.05, "%.2f"}),
                QStringLiteral("appearance.borderOpacity")),
         marked(slider(this, named("Border Thickness"), {}, K::dockBackgroundBorderWidth(), {{0, 4}, 0.5, "%.1f"}),
                QStringLiteral("appearance.borderWidth"))}));
}

}  // namespace varomint
