#include "VaroMint_Pro/settingspages/general/ScreenRecordingPermission.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "Quellarix/system/SystemPermissions.h"

namespace varomint {

corvalle::SettingsPermissionState screenRecordingPermission(bool granted) {
    return {localizedText(u"Screen Recording", u"Permission name"), QStringLiteral("rectangle.dashed.badge.record"),
            granted, [] { quellarix::SystemPermissions::requestScreenRecording(); }};
}

}  // namespace varomint
