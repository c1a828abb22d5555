#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace corvalle {

// One system permission a setting needs: its name and symbol, whether it is granted, and how to
// ask the system for it.
struct SettingsPermissionState {
    QString name;
    QString systemImage;
    bool isGranted = false;
    std::function<void()> grantAction;
};

// The permissions still missing, in list order.
QList<SettingsPermissionState> missingPermissions(const QList<SettingsPermissionState>& permissions);

// How the missing ones are offered: nothing when all are granted, one "Allow…" button for a
// single one, an "Allow…" menu of them for more.
enum class PermissionGrantControl { none, button, menu };
PermissionGrantControl permissionGrantControl(const QList<SettingsPermissionState>& permissions);

}  // namespace corvalle
