#include "VaroMint_Pro/app/AppDelegate.h"

#include "Platform/app/Application.h"
#include "Platform/process/Constants.h"
#include "Platform/process/ProcessInfo.h"

namespace varomint {

AppDelegate::AppDelegate(platform::Platform& platform) : platform_(platform) {}

void AppDelegate::applicationDidFinishLaunching() {
    // No Dock icon of its own, also as a test host, which starts nothing beyond this.
    platform_.application().setActivationPolicy(platform::Application::ActivationPolicy::accessory);
    if (isTestHost(platform_.processInfo())) return;
}

bool AppDelegate::isTestHost(const platform::ProcessInfo& processInfo) {
    return processInfo.environment(QString(platform::kXCTestConfigurationFilePath)).has_value();
}

}  // namespace varomint
