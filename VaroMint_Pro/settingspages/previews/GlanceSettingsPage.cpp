#include "VaroMint_Pro/settingspages/previews/GlanceSettingsPage.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSubsetting.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Platform/core/Platform.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/window/NativeDockPreferences.h"
#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/SettingsRelatedLink.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/previews/AppIconSizeRows.h"
#include "VaroMint_Pro/settingspages/previews/PreviewAppearanceSettings.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

namespace varomint {

namespace K = SettingsKeys;
using namespace settingsrows;

namespace {

constexpr int kShortcutsTab = 8;
constexpr int kSetupTab = 14;
constexpr double kManualAppIconSize = 22;

QString linkTitle(const char* english) { return localized(english, "Settings related link title"); }

// Adds `row` to `section` and shows it only while `key` is on.
void addShownWhile(corvalle::SettingsSection* section, QWidget* row, const SettingsKey<bool>& key) {
    section->addRow(row);
    showWhile(row, [&key] { return stored(key); }, key);
}

}  // namespace

GlanceSettingsPage::GlanceSettingsPage(PreviewService& varoMintService, AppActions* appActions,
                                       quellarix::SystemPermissions& permissions, QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent), appActions_(appActions), systemPermissions_(permissions),
      switcherFollowed_(NativeDockPreferences(platform::Platform::current()).isAvailable()) {
    addRow(makeGlanceSection());
    enabledBlocks_ = {
        new PreviewAppearanceSettings(varoMintService, permissions, PreviewContext::glance,
                                      PreviewAppearanceSettingsContentMode::livePreview),
        makeAppHeaderSection(),
        new PreviewAppearanceSettings(varoMintService, permissions, PreviewContext::glance,
                                      PreviewAppearanceSettingsContentMode::settings),
        makeWindowsShown(),
    };
    for (QWidget* block : enabledBlocks_) {
        addRow(block);
        showWhile(block, [this] { return switcherFollowed_ && stored(K::enableGlance()); }, K::enableGlance());
    }
    permissions_ = makePermissionsSection();
    addRow(permissions_);

    // Only changes switch the probe: the controller already follows the setting it started with.
    new SettingBinding<bool>(this, K::enableGlance(), [this](const bool& on) {
        refreshPermissions(systemPermissions_.currentState().accessibilityGranted);
        if (appActions_) appActions_->glanceController().setEnabled(on);
    });
    connect(&systemPermissions_, &quellarix::SystemPermissions::currentStateChanged, this,
            [this](quellarix::PermissionState state) { refreshPermissions(state.accessibilityGranted); });
    refreshPermissions(systemPermissions_.currentState().accessibilityGranted);
}

corvalle::SettingsSection* GlanceSettingsPage::makeGlanceSection() {
    auto* section = new corvalle::SettingsSection(sectionTitle("Glance"));
    QWidget* enable = toggle(this, named("Show Previews in the Desktop's App Switcher"),
                             description("Float live window previews above the highlighted app while your desktop's own "
                                         "app switcher is open. Glance rides along with the desktop's switcher where it "
                                         "shows itself to accessibility tools, unlike the Alt Tab Window Switcher."),
                             K::enableGlance(), QStringLiteral("glance.enable"));
    section->addRow(enable);
    if (!switcherFollowed_) {
        // The switcher glance follows is the system Dock's; a desktop without one has nothing to ride along with.
        enable->setEnabled(false);
        section->addRow(indented(new corvalle::SettingsNote(
            localized("This desktop's app switcher does not show itself to other programs, so Glance cannot ride "
                      "along with it here. The Alt Tab Window Switcher works on this desktop.",
                      "Settings note"),
            QStringLiteral("exclamationmark.triangle.fill"), corvalle::SettingsNote::NoteStyle::info)));
        return section;
    }
    addShownWhile(section,
                  indented(new corvalle::SettingsNote(
                      localized("While the desktop's switcher is open, the Cycle Windows key steps through the "
                                "highlighted app's windows. Once a window is selected, the Preview Navigator action keys "
                                "(Q, M, F by default) act on it. Until then the switcher's own keys work as usual.",
                                "Settings note"),
                      QStringLiteral("keyboard"), corvalle::SettingsNote::NoteStyle::info)),
                  K::enableGlance());
    addShownWhile(section,
                  indented(new SettingsRelatedLink(linkTitle("Customize the Cycle Windows key in Shortcuts"),
                                                   QStringLiteral("keyboard"), kShortcutsTab,
                                                   QStringLiteral("interactions.glanceCycleKey"))),
                  K::enableGlance());
    return section;
}

corvalle::SettingsSection* GlanceSettingsPage::makeAppHeaderSection() {
    auto* section = new corvalle::SettingsSection(sectionTitle("App Header"));
    section->addRow(toggle(this, named("Show App Header"), description("Show the app's icon and name above the window previews"),
                           K::glanceShowAppHeader(), QStringLiteral("glance.showAppHeader")));
    auto* rows = new corvalle::SettingsSubsetting(kIndent);
    const AppIconSizeRows iconSize =
        AppIconSizeRows::make(this, K::glanceAppIconSize(), kManualAppIconSize,
                              {description("Use the standard header icon size"),
                               description("Set the app icon size used in the Glance header"),
                               QStringLiteral("glance.appIconSize")});
    rows->addWidget(iconSize.automatic);
    rows->addWidget(iconSize.size);
    addShownWhile(section, rows, K::glanceShowAppHeader());
    iconSize.followKey(K::glanceAppIconSize());
    return section;
}

QWidget* GlanceSettingsPage::makeWindowsShown() {
    auto* display = new corvalle::SettingsSection(sectionTitle("Window Display"));
    display->addRow(toggle(this, named("Current Space Only"), description("Only show windows from the current virtual desktop"),
                           K::glanceCurrentSpaceOnly(), QStringLiteral("glance.currentSpaceOnly")));
    display->addRow(toggle(this, named("Current Monitor Only"),
                           description("Only show windows on the display under the pointer"), K::glanceCurrentMonitorOnly(),
                           QStringLiteral("glance.currentMonitorOnly")));
    display->addRow(toggle(this, named("Include Hidden or Minimized Windows"), QString(), K::glanceIncludeHiddenWindows(),
                           QStringLiteral("glance.includeHiddenWindows")));
    addShownWhile(display,
                  indented(toggle(this, named("Mark Hidden or Minimized Windows"),
                                  description("Dim the thumbnail and show a badge on windows that are minimized or hidden"),
                                  K::glanceShowMinimizedHiddenLabels(), QStringLiteral("glance.minimizedHiddenLabels"))),
                  K::glanceIncludeHiddenWindows());
    display->addRow(toggle(this, named("Ignore Single-Window Apps"),
                           description("Skip the preview when the highlighted app has only one window"),
                           K::glanceIgnoreSingleWindowApps(), QStringLiteral("glance.ignoreSingleWindow")));
    return new corvalle::SettingsAdvancedSection(
        sectionTitle("Windows Shown"), description("Space and monitor filters, hidden windows, and single-window apps."),
        true, true, kIndent, column({display}));
}

corvalle::SettingsSection* GlanceSettingsPage::makePermissionsSection() {
    auto* section = new corvalle::SettingsSection(sectionTitle("Permissions"));
    section->addRow(new SettingsRelatedLink(
        linkTitle("Accessibility access is required to read the switcher selection. Grant it in Setup"),
        QStringLiteral("lock.shield"), kSetupTab, QStringLiteral("setup.permissions")));
    return section;
}

void GlanceSettingsPage::refreshPermissions(bool accessibilityGranted) {
    showWhile(*permissions_, switcherFollowed_ && stored(K::enableGlance()) && !accessibilityGranted);
}

}  // namespace varomint
