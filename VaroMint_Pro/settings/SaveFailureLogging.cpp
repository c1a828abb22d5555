#include "VaroMint_Pro/settings/SaveFailureLogging.h"

#include "VaroMint_Pro/core/DebugLog.h"

#include "Platform/defaults/UserDefaults.h"

namespace varomint {

platform::Subscription logSettingsSaveFailures(platform::UserDefaults& defaults) {
    return defaults.observeSaveFailures([](const QString& text) { debugLog(u"[Settings] save failed", text); });
}

}  // namespace varomint
