#include "VaroMint_Pro/dock/icons/AppSenseModifier.h"

#include "VaroMint_Pro/dock/appsense/AppSenseController.h"
#include "VaroMint_Pro/dock/appsense/AppSenseFrontmostWatch.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

namespace varomint {

namespace {

const SettingsKeyList& appSenseKeys() {
    static const SettingsKeyList keys{SettingsKeys::enableAppSense(), SettingsKeys::enableAppSenseReturn(),
                                      SettingsKeys::appSenseReturnProfileId(),
                                      SettingsKeys::appSenseReturnWaitForLinkedApps(),
                                      SettingsKeys::appSenseReturnDelay()};
    return keys;
}

}  // namespace

AppSenseModifier::AppSenseModifier(quellarix::Quellarix& facade, AppSenseController& controller,
                                   const Defaults& defaults, platform::Queue& main, QObject* parent)
    : QObject(parent),
      controller_(controller),
      defaults_(defaults),
      settings_(AppSenseSettings::current(defaults)),
      frontmostWatch_(controller.frontmostWatch(facade)) {
    frontmostWatch_->setEnabled(settings_.isEnabled);
    settingsTask_ = platform::spawn(main, followSettings(QPointer(this), defaults_.changes(appSenseKeys(), {})));
}

AppSenseModifier::~AppSenseModifier() { settingsTask_.cancel(); }

platform::Task<void> AppSenseModifier::followSettings(QPointer<AppSenseModifier> modifier,
                                                      platform::AsyncStream<Defaults::Changed> changes) {
    while (true) {
        const std::optional<Defaults::Changed> change = co_await changes.next();
        if (!change || !modifier) break;
        modifier->settingsChanged();
    }
}

void AppSenseModifier::settingsChanged() {
    settings_ = AppSenseSettings::current(defaults_);
    controller_.setSettings(settings_);
    frontmostWatch_->setEnabled(settings_.isEnabled);
    if (!settings_.isEnabled || !settings_.returnEnabled) controller_.resetSession();
}

}  // namespace varomint
