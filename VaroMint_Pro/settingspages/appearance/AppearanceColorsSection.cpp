#include "VaroMint_Pro/settingspages/appearance/AppearanceColorsSection.h"

#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceColorRow.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/cards/ColorSchemeGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QApplication>
#include <QPalette>

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

QString text(const char16_t* english) { return localizedText(english, u"Appearance settings, Colors section"); }
QString schemeTitle(PanelColorSchemeOverride scheme) { return displayName(scheme); }

ChoiceCardOption<AppColorSchemeOverride> schemeCard(AppColorSchemeOverride scheme, const QString& title) {
    return {scheme, title, [scheme] { return new ColorSchemeGlyph(scheme); }};
}

}  // namespace

AppearanceColorsSection::AppearanceColorsSection(QWidget* parent)
    : corvalle::SettingsSection(localizedText(u"Colors", u"Appearance settings section title"), parent) {
    addRow(marked(settingsChoiceCards<AppColorSchemeOverride>(
                      text(u"Color Scheme"),
                      text(u"Override the app's light or dark appearance. System follows your desktop's light or dark setting."),
                      settingValue(this, K::appColorScheme()),
                      {schemeCard(AppColorSchemeOverride::system, text(u"System")),
                       schemeCard(AppColorSchemeOverride::light, text(u"Light")),
                       schemeCard(AppColorSchemeOverride::dark, text(u"Dark"))},
                      40),
                  QStringLiteral("appearance.colorScheme")));
    addRow(indented(marked(
        settingsEnumPicker<PanelColorSchemeOverride>(
            text(u"Panel Color Scheme"),
            text(u"Choose a separate light or dark appearance for hover panels. Auto uses the main Color Scheme setting."),
            std::nullopt,
            {pickerOptionLabel(PanelColorSchemeOverride::automatic, schemeTitle),
             pickerOptionLabel(PanelColorSchemeOverride::light, schemeTitle),
             pickerOptionLabel(PanelColorSchemeOverride::dark, schemeTitle)},
            settingValue(this, K::panelColorScheme())),
        QStringLiteral("appearance.panelColorScheme"))));
    addRow(marked(new AppearanceColorRow(text(u"Accent Color"), text(u"Defaults to system accent color"),
                                         settingValue(this, K::customAccentColor()),
                                         [] { return QApplication::palette().color(QPalette::Highlight); }),
                  QStringLiteral("appearance.accentColor")));
    addRow(indented(marked(
        new AppearanceColorRow(text(u"Panel Text Color"),
                               text(u"Text color for menus, popovers, and hover panels. Defaults to the system color."),
                               settingValue(this, K::panelTextColor()),
                               [] { return QApplication::palette().color(QPalette::WindowText); }),
        QStringLiteral("appearance.panelTextColor"))));
}

}  // namespace varomint
