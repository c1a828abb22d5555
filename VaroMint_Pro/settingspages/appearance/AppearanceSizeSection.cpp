#include "VaroMint_Pro/settingspages/appearance/AppearanceSizeSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

QString text(const char16_t* english) { return localizedText(english, u"Appearance settings, Size section"); }

}  // namespace

AppearanceSizeSection::AppearanceSizeSection(QWidget* parent)
    : corvalle::SettingsSection(localizedText(u"Size", u"Appearance settings section title"), parent) {
    addRow(marked(slider(this, text(u"Ideal Icon Size"), {}, K::dockIconSize(), {{24, 128}, 4, QStringLiteral("%.0fpt")}),
                  QStringLiteral("appearance.iconSize")));
    addRow(indented(toggle(this, text(u"Keep icons at ideal size"),
                           text(u"Don't shrink icons to fit the screen. The dock scrolls when there are too many icons, "
                                u"and floating mode gains leading and trailing edge zones."),
                           K::forceIdealIconSize(), QStringLiteral("appearance.forceIdealIconSize"))));
    addRow(adjustBlock(text(u"Dock text size"), text(u"Size of the labels and badge text on dock icons."),
                       {marked(slider(this, text(u"Dock Text Size"), {}, K::dockAdornmentTextSize(),
                                      {{9, 18}, 1, QStringLiteral("%.0fpt")}),
                               QStringLiteral("appearance.dockTextSize"))}));
    addRow(adjustBlock(text(u"Panel text size"), text(u"Size of the text in menus, popovers, and hover panels."),
                       {marked(slider(this, text(u"Panel Text Size"), {}, K::panelTextScale(),
                                      {{0.85, 1.5}, 0.05, QStringLiteral("%.2f×")}),
                               QStringLiteral("appearance.panelTextSize"))}));
}

}  // namespace varomint
