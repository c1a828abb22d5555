#include "Corvalle/controls/SettingsPermissionState.h"

namespace corvalle {

QList<SettingsPermissionState> missingPermissions(const QList<SettingsPermissionState>& permissions) {
    QList<SettingsPermissionState> missing;
    for (const SettingsPermissionState& p : permissions)
        if (!p.isGranted) missing.append(p);
    return missing;
}

PermissionGrantControl permissionGrantControl(const QList<SettingsPermissionState>& permissions) {
    const qsizetype missing = missingPermissions(permissions).size();
    if (missing == 0) return PermissionGrantControl::none;
    return missing == 1 ? PermissionGrantControl::button : PermissionGrantControl::menu;
}

}  // namespace corvalle
