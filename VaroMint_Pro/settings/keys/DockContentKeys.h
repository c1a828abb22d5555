#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/RunningAppSortOrder.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

// What the dock holds beyond its pinned items, as several features read it: running applications,
// the file tray's switch and the marketplace widgets' generation and updates.
namespace varomint::SettingsKeys {

// Running applications and special tiles
const SettingsKey<bool>& showAppLessMinimizedWindows();
const SettingsKey<RunningAppSortOrder>& runningAppSortOrder();
const SettingsKey<QSet<QString>>& hiddenRunningApps();
const SettingsKey<QSet<QString>>& accessibilityExcludedApps();
const SettingsKey<QSet<QString>>& ungroupedWindowApps();

// The shelf: file tray and footer zone
const SettingsKey<bool>& enableFileTray();

// Widgets and the widget marketplace
const SettingsKey<qint64>& marketplaceWidgetGeneration();
const SettingsKey<QSet<QString>>& marketplaceWidgetIdsWithUpdates();

}  // namespace varomint::SettingsKeys
