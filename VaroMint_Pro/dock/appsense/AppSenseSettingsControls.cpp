#include "VaroMint_Pro/dock/appsense/AppSenseSettingsControls.h"

#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/dock/appsense/AppSenseReturnSettings.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace varomint {

AppSenseSettingsControls::AppSenseSettingsControls(DockProfileManager& profiles, Defaults& defaults, QWidget* parent)
    : QWidget(parent), profiles_(profiles), defaults_(defaults) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto enabled = settingValue(this, SettingsKeys::enableAppSense(), defaults);
    toggle_ = new corvalle::SettingsToggle(
        QCoreApplication::translate("AppSenseSettingsControls", "AppSense", "Settings control title"),
        QCoreApplication::translate("AppSenseSettingsControls",
                                    "Auto-switch dock profiles when a linked app is focused. Link apps per profile above.",
                                    "Settings control description"),
        enabled);
    corvalle::settingsSearchTarget(*toggle_, QString(kSearchId));
    corvalle::settingsNewBadge(*toggle_, QString(kSearchId));
    layout->addWidget(toggle_);
    enabled_ = enabled->value();
    // A hold of its own: the toggle keeps the one follower of its binding.
    new SettingBinding<bool>(this, SettingsKeys::enableAppSense(), [this](const bool& on) {
        enabled_ = on;
        update();
    }, defaults);
    connect(&profiles_, &DockProfileManager::profilesChanged, this, &AppSenseSettingsControls::update);
    update();
}

void AppSenseSettingsControls::update() {
    // Built afresh for the profiles as they are now.
    delete return_;
    if (!AppSenseReturnSettings::isShown(enabled_, profiles_.profiles())) return;
    return_ = new AppSenseReturnSettings(profiles_.profiles(), defaults_, this);
    layout()->addWidget(return_);
}

}  // namespace varomint
