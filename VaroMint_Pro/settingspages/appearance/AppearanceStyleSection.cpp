#include "VaroMint_Pro/settingspages/appearance/AppearanceStyleSection.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settingspages/SettingsEnumPickerOptions.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/cards/DockStyleGlyph.h"
#include "VaroMint_Pro/settingspages/cards/SettingsChoiceCards.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

namespace varomint {

namespace {

namespace K = SettingsKeys;
using namespace settingsrows;

QString text(const char16_t* english) { return localizedText(english, u"Appearance settings, Style section"); }
QString modeTitle(ProfileButtonMode mode) { return title(mode); }

}  // namespace

AppearanceStyleSection::AppearanceStyleSection(QWidget* parent)
    : corvalle::SettingsSection(localizedText(u"Style", u"Appearance settings section title"), parent) {
    addRow(marked(settingsChoiceCards<DockStyle>(
                      text(u"Dock Style"), text(u"Floating centers the dock. Taskbar spans the full screen width."),
                      settingValue(this, K::dockStyle()),
                      {{DockStyle::floating, text(u"Floating"), [] { return new DockStyleGlyph(DockStyle::floating); }},
                       {DockStyle::taskbar, text(u"Taskbar"), [] { return new DockStyleGlyph(DockStyle::taskbar); }}},
                      40),
                  QStringLiteral("appearance.dockStyle")));
    addRow(toggle(this, text(u"Reflective Shelf"),
                  text(u"Extend the dock below the icons and mirror them on the surface, like the classic 3D Dock"),
                  K::dockReflectiveShelf(), QStringLiteral("appearance.reflectiveShelf"), false));
    addRow(toggle(this, text(u"Show Profile Button Before Apps"),
                  text(u"Show the profile switcher control before the app icon row. You can also long-press a control "
                       u"panel widget to open the drawer instead."),
                  K::showProfileButton(), QStringLiteral("appearance.showProfileButton")));

    QWidget* profileDots = toggle(this, text(u"Profile Page Indicator"),
                                  text(u"Show the page indicator on the inline profile picker."), K::showProfileButtonDots(),
                                  QStringLiteral("appearance.profilePageDots"));
    showWhile(profileDots, [] { return stored(K::profileButtonMode()) == ProfileButtonMode::inline_; },
              K::profileButtonMode());
    QWidget* shelfDots = toggle(this, text(u"Shelf Page Indicator"),
                                text(u"Show the page indicator on the inline file tray page switcher."),
                                K::showShelfPageIndicator(), QStringLiteral("appearance.shelfPageDots"));
    showWhile(shelfDots,
              [] { return stored(K::profileButtonMode()) == ProfileButtonMode::inline_ && stored(K::enableFileTray()); },
              K::profileButtonMode(), K::enableFileTray());

    auto* controls = adjustBlock(
        text(u"Adjust dock controls"),
        text(u"Profile button styling, scroll behavior, and the settings and card options for dock controls."),
        {toggle(this, text(u"Use Icon Styling"),
                text(u"Show a profile's custom image as a full app icon in the dock instead of a small glyph."),
                K::profileButtonIconStyling(), QStringLiteral("appearance.profileIconStyling")),
         toggle(this, text(u"Compact Profile Button"), text(u"Use a slim profile button that takes less space in the dock."),
                K::compactProfileButton(), QStringLiteral("appearance.compactProfileButton")),
         marked(settingsEnumPicker<ProfileButtonMode>(
                    text(u"Profile Scroll Mode"),
                    text(u"Panel shows a picker above the dock when scrolling; Inline changes the icon directly in the "
                         u"dock. Applies to the profile button and the file tray page switcher."),
                    std::nullopt,
                    {pickerOptionLabel(ProfileButtonMode::panel, modeTitle),
                     pickerOptionLabel(ProfileButtonMode::inline_, modeTitle)},
                    settingValue(this, K::profileButtonMode())),
                QStringLiteral("appearance.profileScrollMode")),
         profileDots, shelfDots,
         toggle(this, text(u"Show Settings Button"), text(u"Show a gear icon in the dock when the settings window is open."),
                K::showSettingsIconInDock(), QStringLiteral("appearance.settingsIconInDock")),
         toggle(this, text(u"Card Behind Dock Controls"),
                text(u"Draw a card behind the profile and settings buttons, matching the cards behind app icons."),
                K::dockControlsCardBackground(), QStringLiteral("appearance.dockControlsCard"))});
    showWhile(controls, [] { return stored(K::showProfileButton()); }, K::showProfileButton());
    addRow(controls);
}

}  // namespace varomint
