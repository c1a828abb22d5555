#include "VaroMint_Pro/settingspages/appearance/AppearanceSpacingSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStoredColorRow.h"
#include "VaroMint_Pro/settingspages/appearance/PresetBinding.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/settingspages/cards/SpacingSampleGlyph.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

constexpr double kPreviewHeight = 46;

}  // namespace

AppearanceSpacingSection::AppearanceSpacingSection(QWidget* parent)
    : corvalle::SettingsSection(localized("Spacing", "Settings section title"), parent) {
    // The samples space a little wider than the values they stand for, so the three read apart.
    presets_ = settingsChoiceCards<SpacingPreset>(
        named("Spacing"), description("Breathing room between icons and around the dock."), spacingPresetBinding(this),
        {{SpacingPreset::compact, named("Compact"), [] { return new SpacingSampleGlyph(2); }},
         {SpacingPreset::cozy, named("Cozy"), [] { return new SpacingSampleGlyph(5); }},
         {SpacingPreset::roomy, named("Roomy"), [] { return new SpacingSampleGlyph(9); }}},
        kPreviewHeight);
    addRow(presets_);
    addRow(adjustBlock(
        named("Adjust spacing"),
        description("Set icon spacing, edge padding, row padding, section gap, and panel spacing exactly."),
        {marked(slider(this, named("Icon Spacing"), description("Space between app icons in the dock"), K::iconSpacing(),
                       {{0, 12}}),
                QStringLiteral("appearance.iconSpacing")),
         marked(slider(this, named("Edge Padding"), {}, K::dockEdgePadding(), {{-4, 64}}),
                QStringLiteral("appearance.edgePadding")),
         marked(slider(this, named("Icon Row Padding"), description("Extra space at both ends of the app icons row"),
                       K::iconRowOuterPadding(), {{0, 48}}),
                QStringLiteral("appearance.iconRowOuterPadding")),
         marked(slider(this, named("Section Gap"), {}, K::widgetGap(), {{0, 16}}), QStringLiteral("appearance.widgetGap")),
         marked(slider(this, named("Panel Spacing"), description("Padding and row spacing inside menus and popovers"),
                       K::panelSpacing(), {{3, 14}}),
                QStringLiteral("appearance.panelSpacing")),
         marked(toggle(this, named("Size Bars Inside Dock Container"),
                       description("Fit profile and widget page scroll bars to the rounded dock container."),
                       K::sizeBarsInsideDockContainer()),
                QStringLiteral("appearance.sizeBarsInsideDockContainer"))}));
}

}  // namespace varomint
