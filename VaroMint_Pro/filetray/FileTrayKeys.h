#pragma once

#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/filetray/FooterRunningAppsAlignment.h"
#include "VaroMint_Pro/filetray/FooterZonePageKind.h"
#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/FileTrayShareTarget.h"
#include "VaroMint_Pro/settingsvalues/FileTrayTapAction.h"

#include <QList>
#include <QString>

// Keys of the shelf: the file tray and the footer zone's pages.
namespace varomint::SettingsKeys {

// The shelf: file tray and footer zone
const SettingsKey<ShelfPageConfiguration>& shelfPageConfiguration();
const SettingsKey<FooterZonePageKind>& footerZoneLastOpenedPage();
const SettingsKey<bool>& showShelfPageIndicator();
const SettingsKey<QString>& fileTrayShelfSymbol();
const SettingsKey<QString>& openAppsShelfSymbol();
const SettingsKey<FileTrayTapAction>& fileTrayTapAction();
const SettingsKey<bool>& fileTrayConfirmTrash();
const SettingsKey<bool>& fileTrayShowThumbnails();
const SettingsKey<bool>& fileTrayPersistItems();
const SettingsKey<QList<FileTrayPinnedFolder>>& fileTrayPinnedFolders();
const SettingsKey<bool>& showAirDropZone();
const SettingsKey<FileTrayShareTarget>& fileTrayShareTarget();
const SettingsKey<QString>& fileTrayShareAppBundleId();
const SettingsKey<FooterRunningAppsAlignment>& footerRunningAppsAlignment();
const SettingsKey<bool>& hidePinnedAppsInOpenApps();

}  // namespace varomint::SettingsKeys
