#pragma once

#include "VaroMint_Pro/settings/FolderSortOrder.h"
#include "VaroMint_Pro/settings/FolderViewStyle.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settings/WindowCaptureQuality.h"
#include "VaroMint_Pro/settings/WindowPanelSortOrder.h"

#include <QMap>
#include <QSet>
#include <QString>

// Keys of pinned folders, motion and the pointer, and the dock preview's order, filters,
// behaviour and window capture. Per-folder maps are keyed by the folder item's path.
namespace varomint::SettingsKeys {

using FolderViewStyleMap = QMap<QString, FolderViewStyle>;
using FolderSortOrderMap = QMap<QString, FolderSortOrder>;
using FolderFlagMap = QMap<QString, bool>;

// Folders
const SettingsKey<bool>& enableFolderFanOut();
const SettingsKey<FolderViewStyle>& folderViewStyle();
const SettingsKey<bool>& folderClickShowsContents();
const SettingsKey<FolderViewStyleMap>& folderViewStyleOverrides();
const SettingsKey<double>& fanOutIconSize();
const SettingsKey<FolderSortOrderMap>& folderSortOrders();
const SettingsKey<FolderFlagMap>& folderSortReversed();
const SettingsKey<FolderFlagMap>& folderSortDisabled();
const SettingsKey<QSet<QString>>& folderBadgeEnabledPaths();

// Motion and pointer
const SettingsKey<bool>& enableBounceAnimation();
const SettingsKey<double>& globalAnimationSpeed();
const SettingsKey<bool>& enableTooltips();
const SettingsKey<double>& volumeScrollSensitivity();

// Dock preview order and focusing
const SettingsKey<WindowPanelSortOrder>& windowPreviewSortOrder();
const SettingsKey<bool>& windowPreviewSortReversed();
const SettingsKey<bool>& windowPreviewKeepFocusedFirst();
const SettingsKey<bool>& centerMouseInFocusedWindow();

// Dock preview filters and behaviour
const SettingsKey<bool>& dockPreviewCurrentSpaceOnly();
const SettingsKey<bool>& dockPreviewCurrentMonitorOnly();
const SettingsKey<bool>& dockPreviewIncludeHiddenWindows();
const SettingsKey<bool>& dockPreviewShowMinimizedHiddenLabels();
const SettingsKey<bool>& dockPreviewIgnoreSingleWindowApps();
const SettingsKey<bool>& dockPreviewGroupAppInstances();
const SettingsKey<bool>& dockPreviewKeepOnAppTerminate();
const SettingsKey<bool>& dockPreviewHideOnIconClick();

// Window capture
const SettingsKey<double>& windowPreviewCacheDuration();
const SettingsKey<WindowCaptureQuality>& windowImageCaptureQuality();
const SettingsKey<double>& windowPreviewImageScale();
const SettingsKey<QSet<QString>>& previewExcludedApps();

}  // namespace varomint::SettingsKeys
