#include "VaroMint_Pro/filetray/FileTrayKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using PinnedFolderList = QList<FileTrayPinnedFolder>;

constexpr QLatin1StringView kFileTrayShelfSymbol{"tray.and.arrow.down"};
constexpr QLatin1StringView kOpenAppsShelfSymbol{"app.dashed"};

}  // namespace

VAROMINT_SETTINGS_KEY(shelfPageConfiguration, ShelfPageConfiguration, ShelfPageConfiguration::both)
VAROMINT_SETTINGS_KEY(footerZoneLastOpenedPage, FooterZonePageKind, FooterZonePageKind::fileTray)
VAROMINT_SETTINGS_KEY(showShelfPageIndicator, bool, true)
VAROMINT_SETTINGS_KEY(fileTrayShelfSymbol, QString, kFileTrayShelfSymbol)
VAROMINT_SETTINGS_KEY(openAppsShelfSymbol, QString, kOpenAppsShelfSymbol)
VAROMINT_SETTINGS_KEY(fileTrayTapAction, FileTrayTapAction, FileTrayTapAction::open)
VAROMINT_SETTINGS_KEY(fileTrayConfirmTrash, bool, false)
VAROMINT_SETTINGS_KEY(fileTrayShowThumbnails, bool, true)
VAROMINT_SETTINGS_KEY(fileTrayPersistItems, bool, false)
VAROMINT_SETTINGS_KEY(fileTrayPinnedFolders, PinnedFolderList)
VAROMINT_SETTINGS_KEY(showAirDropZone, bool, true)
VAROMINT_SETTINGS_KEY(fileTrayShareTarget, FileTrayShareTarget, FileTrayShareTarget::airDrop)
VAROMINT_SETTINGS_KEY(fileTrayShareAppBundleId, QString)
VAROMINT_SETTINGS_KEY(footerRunningAppsAlignment, FooterRunningAppsAlignment, FooterRunningAppsAlignment::leading)
VAROMINT_SETTINGS_KEY(hidePinnedAppsInOpenApps, bool, false)

}  // namespace varomint::SettingsKeys
