#include "VaroMint_Pro/settingspages/appearance/AppearanceCornerRadiusSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/settingspages/appearance/PresetBinding.h"
#include "VaroMint_Pro/settingspages/cards/RadiusSampleGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

constexpr double kPreviewHeight = 46;

}  // namespace

AppearanceCornerRadiusSection::AppearanceCornerRadiusSection(QWidget* parent)
    : corvalle::SettingsSection(localized("Corner Radius", "Settings section title"), parent) {
    presets_ = settingsChoiceCards<RadiusPreset>(
        named("Corners"), description("How rounded the dock background is."), radiusPresetBinding(this),
        {{RadiusPreset::sharp, named("Sharp"), [] { return new RadiusSampleGlyph(8); }},
         {RadiusPreset::rounded, named("Rounded"), [] { return new RadiusSampleGlyph(14); }},
         {RadiusPreset::round, named("Round"), [] { return new RadiusSampleGlyph(28); }}},
        kPreviewHeight);
    addRow(presets_);
    addRow(adjustBlock(
        named("Adjust corners"), description("Set dock, card, and panel radius exactly."),
        {marked(slider(this, named("Dock Background"), description("Corner radius of the dock background"),
                       K::dockBackgroundRadius(), {{6, 40}}),
                QStringLiteral("appearance.dockBackgroundRadius")),
         marked(slider(this, named("Card Rounding"), description("Extra rounding added to icon card backgrounds"),
                       K::cardCornerRadiusExtra(), {{0, 16}}),
                QStringLiteral("appearance.cardCornerRadius")),
         marked(slider(this, named("Panels"), description("Corner radius of menus, popovers, and preview windows"),
                       K::panelCornerRadius(), {{12, 40}}),
                QStringLiteral("appearance.panelCornerRadius"))}));
}

}  // namespace varomint
