#include "VaroMint_Pro/settings/AppSenseSettings.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

namespace varomint {

AppSenseSettings AppSenseSettings::current(const Defaults& defaults) {
    return {defaults.get(SettingsKeys::enableAppSense()), defaults.get(SettingsKeys::enableAppSenseReturn()),
            defaults.get(SettingsKeys::appSenseReturnProfileId()), defaults.get(SettingsKeys::appSenseReturnWaitForLinkedApps()),
            defaults.get(SettingsKeys::appSenseReturnDelay())};
}

}  // namespace varomint
