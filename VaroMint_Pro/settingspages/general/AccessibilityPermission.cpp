#include "VaroMint_Pro/settingspages/general/AccessibilityPermission.h"

#include "Quellarix/system/SystemPermissions.h"

#include <QCoreApplication>

namespace varomint {

corvalle::SettingsPermissionState accessibilityPermission(bool granted) {
    return {QCoreApplication::translate("Permissions", "Accessibility", "Permission name"), QStringLiteral("hand.raised.fill"),
            granted, [] { quellarix::SystemPermissions::requestAccessibility(); }};
}

}  // namespace varomint
