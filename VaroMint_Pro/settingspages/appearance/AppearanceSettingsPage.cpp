#include "VaroMint_Pro/settingspages/appearance/AppearanceSettingsPage.h"

#include "Corvalle/controls/SettingsRestart.h"
#include "Corvalle/controls/SettingsRestartDialog.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/panels/PanelKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceBackgroundSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceBorderSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceColorsSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceCornerRadiusSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceFoldersSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceIndicatorsSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceMagnificationSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceMaterialSection.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSizeSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceSpacingSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceStyleSection.h"
#include "VaroMint_Pro/settingspages/appearance/AppearanceWidgetsSection.h"
#include "VaroMint_Pro/settingspages/appearance/MagnificationModeBinding.h"
#include "VaroMint_Pro/ui/ApplicationAppearance.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QPointer>

namespace varomint {

namespace {

namespace K = SettingsKeys;

// Hears the key's later values while `page` is shown, each only when it differs from the last
// one heard: choosing the value already stored changes nothing.
template <StoredValue T>
void onChangeWhileShown(QWidget* page, const SettingsKey<T>& key, std::function<void(const T&)> handler) {
    const auto heard = [page, handler = std::move(handler), last = settingsrows::stored(key)](const T& value) mutable {
        if (value == last) return;
        last = value;
        if (page->isVisible()) handler(value);
    };
    new SettingBinding<T>(page, key, heard);
}

}  // namespace

// The program's restart, when the page was given the application to restart.
class AppearanceSettingsPage::Restart final : public corvalle::SettingsRestart {
public:
    explicit Restart(AppActions* appActions) : appActions_(appActions) {}
    void restart() override {
        if (appActions_) appActions_->restartApplication();
    }

private:
    AppActions* appActions_;
};

AppearanceSettingsPage::AppearanceSettingsPage(LiquidGlass& glass, AppActions* appActions, PanelCoordinator* panels,
                                               QWidget* parent)
    : corvalle::SettingsScrollablePage(10, 8, parent),
      appActions_(appActions),
      panels_(panels),
      restart_(std::make_unique<Restart>(appActions)) {
    addRow(new AppearanceStyleSection);
    addRow(new AppearanceColorsSection);
    addRow(new AppearanceSizeSection);
    addRow(new AppearanceIndicatorsSection);
    addRow(new AppearanceFoldersSection);
    addRow(new AppearanceWidgetsSection);
    addRow(new AppearanceMagnificationSection(glass));
    addRow(new AppearanceSpacingSection);
    addRow(new AppearanceCornerRadiusSection);
    addRow(new AppearanceBorderSection);
    addRow(new AppearanceBackgroundSection(glass));
    material_ = new AppearanceMaterialSection;
    settingsrows::showWhile(
        material_, [] { return settingsrows::stored(K::dockBackgroundStyle()) == DockBackgroundStyle::frostedMaterial; },
        K::dockBackgroundStyle());
    addRow(material_);
    attachHandlers();
}

AppearanceSettingsPage::~AppearanceSettingsPage() = default;

void AppearanceSettingsPage::attachHandlers() {
    onChangeWhileShown<AppColorSchemeOverride>(this, K::appColorScheme(), [this](AppColorSchemeOverride scheme) {
        applyAppColorScheme(platform::Platform::current().application(), scheme);
        if (panels_) panels_->applyAppearance();
    });
    onChangeWhileShown<PanelColorSchemeOverride>(this, K::panelColorScheme(), [this](PanelColorSchemeOverride) {
        if (panels_) panels_->applyAppearance();
    });
    onChangeWhileShown<DockStyle>(this, K::dockStyle(), [this](DockStyle) { askToRestart(); });
}

void AppearanceSettingsPage::askToRestart() {
    // A change while the question is up leaves it up.
    if (showRestartDialog_) return;
    showRestartDialog_ = true;
    const corvalle::SettingsRestartDialog dialog(
        localizedText(u"Restart Required", u"Restart prompt title"),
        localizedText(u"A restart is recommended to recalibrate magnification zones for the new dock style.",
                      u"Restart prompt after the dock style changes"),
        {}, *restart_);
    const QPointer<AppearanceSettingsPage> self(this);
    dialog.present(*this);
    if (self) showRestartDialog_ = false;
}

}  // namespace varomint
