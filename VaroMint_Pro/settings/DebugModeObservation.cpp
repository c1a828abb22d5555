#include "VaroMint_Pro/settings/DebugModeObservation.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"

#include "Platform/defaults/UserDefaults.h"

namespace varomint {

void startDebugModeObservation(DebugLog& log) {
    platform::Platform& platform = log.platform();
    log.startObservation([&platform](std::function<void(bool)> setEnabled) {
        return Defaults(platform.defaults().standard())
            .observe(SettingsKeys::debugModeEnabled(), {.initial = true},
                     [setEnabled = std::move(setEnabled)](const KeyChange<bool>& change) { setEnabled(change.newValue); });
    });
}

}  // namespace varomint
