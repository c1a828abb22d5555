#include "VaroMint_Pro/settingspages/general/AccessibilityPermission.h"
#include "VaroMint_Pro/core/LocalizedText.h"

#include "Quellarix/system/SystemPermissions.h"

#include <QCoreApplication>

namespace varomint {

corvalle::SettingsPermissionState accessibilityPermission(bool granted) {
    return {localizedText(u"Accessibility", u"Permission name"), QStringLiteral("hand.raised.fill"),
            granted, [] { quellarix::SystemPermissions::requestAccessibility(); }};
}

}  // namespace varomint
