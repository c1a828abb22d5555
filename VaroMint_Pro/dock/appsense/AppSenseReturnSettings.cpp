#include "VaroMint_Pro/dock/appsense/AppSenseReturnSettings.h"

#include "Corvalle/controls/SettingsCGFloatSlider.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsStyle.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsNewBadge.h"
#include "Corvalle/shell/SettingsSearchTarget.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/ui/SettingBinding.h"
#include "VaroMint_Pro/ui/SettingValueBinding.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <algorithm>

namespace varomint {

namespace {

QString text(const char* english, const char* comment) {
    return QCoreApplication::translate("AppSenseReturnSettings", english, comment);
}

// The picker's row: 0 for the previous profile, then one per enabled profile.
class ReturnProfileChoice final : public corvalle::ValueBinding<int> {
public:
    ReturnProfileChoice(std::shared_ptr<corvalle::ValueBinding<std::optional<QString>>> stored, QList<DockProfile> enabled)
        : stored_(std::move(stored)), enabled_(std::move(enabled)) {}

    int value() const override { return indexOf(stored_->value()); }
    void setValue(const int& row) override {
        stored_->setValue(row >= 1 && row <= enabled_.size() ? std::optional(enabled_[row - 1].id) : std::nullopt);
    }
    void follow(Follower follower) override {
        stored_->follow([this, follower = std::move(follower)](const std::optional<QString>& id) { follower(indexOf(id)); });
    }

private:
    int indexOf(const std::optional<QString>& stored) const {
        const std::optional<QString> id = AppSenseReturnSettings::returnProfileSelection(stored, enabled_);
        if (!id) return 0;
        const auto found = std::find_if(enabled_.cbegin(), enabled_.cend(), [&id](const DockProfile& p) { return p.id == *id; });
        return int(found - enabled_.cbegin()) + 1;
    }

    std::shared_ptr<corvalle::ValueBinding<std::optional<QString>>> stored_;
    QList<DockProfile> enabled_;
};

}  // namespace

QList<DockProfile> AppSenseReturnSettings::enabledProfiles(const QList<DockProfile>& profiles) {
    QList<DockProfile> enabled;
    std::copy_if(profiles.cbegin(), profiles.cend(), std::back_inserter(enabled), [](const DockProfile& p) { return p.isEnabled; });
    return enabled;
}

std::optional<QString> AppSenseReturnSettings::returnProfileSelection(const std::optional<QString>& stored,
                                                                      const QList<DockProfile>& profiles) {
    if (!stored) return std::nullopt;
    const bool enabled = std::any_of(profiles.cbegin(), profiles.cend(),
                                     [&stored](const DockProfile& p) { return p.isEnabled && p.id == *stored; });
    return enabled ? stored : std::nullopt;
}

bool AppSenseReturnSettings::isShown(bool appSenseEnabled, const QList<DockProfile>& profiles) {
    return appSenseEnabled && enabledProfiles(profiles).size() >= 2;
}

AppSenseReturnSettings::AppSenseReturnSettings(QList<DockProfile> profiles, Defaults& defaults, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto returnOn = settingValue(this, SettingsKeys::enableAppSenseReturn(), defaults);
    auto* toggle = new corvalle::SettingsToggle(
        text("Auto-Switch Profile When No Linked App Is Focused", "Settings control title"),
        text("After AppSense activates a profile, switch to your chosen profile when the focused app isn’t linked to any "
           "enabled profile. Profiles selected manually aren’t affected.",
           "Settings control description"),
        returnOn);
    corvalle::settingsSearchTarget(*toggle, QStringLiteral("dock.appSenseReturn"));
    corvalle::settingsNewBadge(*toggle, QStringLiteral("dock.appSenseReturn"));
    layout->addWidget(corvalle::settingsIndented(toggle, 24));

    options_ = new QWidget(this);
    auto* options = new QVBoxLayout(options_);
    options->setContentsMargins(0, 0, 0, 0);
    const QList<DockProfile> enabled = enabledProfiles(profiles);
    QStringList choices{text("Previous Profile", "AppSense return profile picker option")};
    for (const DockProfile& p : enabled) choices.append(p.name);
    auto* returnProfile = new corvalle::SettingsPicker(
        text("Profile to Activate", "Settings control title"),
        text("Select what AppSense activates when focus moves to an unlinked app. Previous Profile restores the profile "
           "active before AppSense switched.",
           "Settings control description"),
        std::nullopt, choices,
        std::make_shared<ReturnProfileChoice>(settingValue(options_, SettingsKeys::appSenseReturnProfileId(), defaults),
                                              enabled));
    corvalle::settingsSearchTarget(*returnProfile, QStringLiteral("dock.appSenseReturnProfile"));
    corvalle::settingsNewBadge(*returnProfile, QStringLiteral("dock.appSenseReturnProfile"));
    options->addWidget(returnProfile);
    auto* wait = new corvalle::SettingsToggle(
        text("Wait Until Linked App Windows Are Closed", "Settings control title"),
        text("Keep the AppSense-activated profile active while any app linked to it has an open window.",
           "Settings control description"),
        settingValue(options_, SettingsKeys::appSenseReturnWaitForLinkedApps(), defaults));
    corvalle::settingsSearchTarget(*wait, QStringLiteral("dock.appSenseReturnWaitForLinkedApps"));
    corvalle::settingsNewBadge(*wait, QStringLiteral("dock.appSenseReturnWaitForLinkedApps"));
    options->addWidget(wait);
    auto* delay = new corvalle::SettingsCGFloatSlider(
        text("Delay Before Switching", "Settings control title"),
        text("Wait before switching so brief focus changes don’t affect the active profile. Set to 0 to switch immediately.",
           "Settings control description"),
        settingValue(options_, SettingsKeys::appSenseReturnDelay(), defaults), {0, 30}, 1, QStringLiteral("%.0fs"), true,
        false, 3.0);
    corvalle::settingsSearchTarget(*delay, QStringLiteral("dock.appSenseReturnDelay"));
    corvalle::settingsNewBadge(*delay, QStringLiteral("dock.appSenseReturnDelay"));
    options->addWidget(delay);
    layout->addWidget(corvalle::settingsIndented(options_, 40));
    options_->setVisible(returnOn->value());
    // A hold of its own: the toggle keeps the one follower of its binding.
    new SettingBinding<bool>(this, SettingsKeys::enableAppSenseReturn(), [this](const bool& on) { options_->setVisible(on); },
                       defaults);
}

}  // namespace varomint
