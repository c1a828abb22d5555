#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/FolderViewStyle.h"
#include "VaroMint_Pro/settingsvalues/PreferredFileManager.h"

#include <QMap>
#include <QString>

// Keys of pinned folders: their view style, hover preview, the preferred file manager and the
// Trash. Per-folder maps are keyed by the folder item's path.
namespace varomint::SettingsKeys {

using FolderViewStyleMap = QMap<QString, FolderViewStyle>;

// Preferred applications
const SettingsKey<PreferredFileManager>& preferredFileManager();
const SettingsKey<QString>& customFileManagerBundleId();

// Drops, confirmations and the Trash
const SettingsKey<bool>& confirmEmptyTrash();
const SettingsKey<bool>& openUnifiedTrash();

// Folders
const SettingsKey<FolderViewStyle>& folderViewStyle();
const SettingsKey<FolderViewStyleMap>& folderViewStyleOverrides();

// Hover and long press
const SettingsKey<bool>& enableFolderHoverPreview();

}  // namespace varomint::SettingsKeys
