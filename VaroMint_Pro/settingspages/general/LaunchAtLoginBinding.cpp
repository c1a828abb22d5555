#include "VaroMint_Pro/settingspages/general/LaunchAtLoginBinding.h"

#include "Platform/loginitem/LoginItem.h"
#include "VaroMint_Pro/core/DebugLog.h"

namespace varomint {

namespace {

bool isEnabled(const platform::LoginItem& loginItem) {
    return loginItem.status() == platform::LoginItem::Status::enabled;
}

}  // namespace

LaunchAtLoginBinding::LaunchAtLoginBinding(platform::LoginItem& loginItem)
    : loginItem_(loginItem), launchAtLogin_(isEnabled(loginItem)) {}

void LaunchAtLoginBinding::setValue(const bool& value) {
    if (value == launchAtLogin_) return;
    publish(value);
    const platform::Result<void> changed = value ? loginItem_.registerMainApp() : loginItem_.unregisterMainApp();
    if (changed) return;
    debugLog(value ? u"[LoginItem] register failed" : u"[LoginItem] unregister failed", changed.error().text);
    // Straight to the real state: going through setValue again would retry the change.
    publish(isEnabled(loginItem_));
}

void LaunchAtLoginBinding::publish(bool value) {
    if (value == launchAtLogin_) return;
    launchAtLogin_ = value;
    if (follower_) follower_(launchAtLogin_);
}

}  // namespace varomint
