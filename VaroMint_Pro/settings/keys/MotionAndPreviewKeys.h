#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/FolderSortOrder.h"

#include <QMap>
#include <QSet>
#include <QString>

// Keys of pinned folders' order and badges, of motion and the pointer, and of hiding the dock
// preview on an icon click. Per-folder maps are keyed by the folder item's path.
namespace varomint::SettingsKeys {

using FolderSortOrderMap = QMap<QString, FolderSortOrder>;
using FolderFlagMap = QMap<QString, bool>;

// Folders
const SettingsKey<double>& fanOutIconSize();
const SettingsKey<FolderSortOrderMap>& folderSortOrders();
const SettingsKey<FolderFlagMap>& folderSortReversed();
const SettingsKey<FolderFlagMap>& folderSortDisabled();
const SettingsKey<QSet<QString>>& folderBadgeEnabledPaths();

// Motion and pointer
const SettingsKey<bool>& enableBounceAnimation();
const SettingsKey<double>& globalAnimationSpeed();
const SettingsKey<double>& volumeScrollSensitivity();

// Dock preview filters and behaviour
const SettingsKey<bool>& dockPreviewHideOnIconClick();

}  // namespace varomint::SettingsKeys
