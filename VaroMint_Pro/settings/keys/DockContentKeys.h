#pragma once

#include "VaroMint_Pro/dockmodel/RunningAppSortOrder.h"
#include "VaroMint_Pro/filetray/FileTrayPinnedFolder.h"
#include "VaroMint_Pro/filetray/FooterRunningAppsAlignment.h"
#include "VaroMint_Pro/filetray/FooterZonePageKind.h"
#include "VaroMint_Pro/filetray/ShelfPageConfiguration.h"
#include "VaroMint_Pro/settings/DockExternalDropBehavior.h"
#include "VaroMint_Pro/settings/FileTrayShareTarget.h"
#include "VaroMint_Pro/settings/FileTrayTapAction.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settings/WidgetStackPageIndicatorStyle.h"
#include "VaroMint_Pro/settings/WidgetStackStyle.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QtGlobal>

// What the dock holds beyond its pinned items, and how the shelf and the widgets behave.
namespace varomint::SettingsKeys {

// Running applications and special tiles
const SettingsKey<bool>& showRunningApps();
const SettingsKey<QSet<QString>>& runningAppsExcludedProfileIds();
const SettingsKey<bool>& showWindowlessRunningApps();
const SettingsKey<bool>& showAppLessMinimizedWindows();
const SettingsKey<bool>& surfaceAllMinimizedWindows();
const SettingsKey<bool>& showGroupedAppsWhenRunning();
const SettingsKey<bool>& sortOpenAppGroupMembersFirst();
const SettingsKey<RunningAppSortOrder>& runningAppSortOrder();
const SettingsKey<QSet<QString>>& hiddenRunningApps();
const SettingsKey<QSet<QString>>& accessibilityExcludedApps();
// Window numbers as plain integers; see DockContentRules.h for reading them back as ids.
const SettingsKey<QList<qint64>>& stashedWindowIDs();
const SettingsKey<QSet<QString>>& ungroupedWindowApps();
const SettingsKey<bool>& ungroupedWindowTitleLabels();
const SettingsKey<bool>& showDockSeparators();
const SettingsKey<bool>& enableHandoff();
const SettingsKey<bool>& expandFolderContents();

// Drops, confirmations and the Trash
const SettingsKey<DockExternalDropBehavior>& dockExternalDropBehavior();
const SettingsKey<bool>& confirmDockItemRemoval();
const SettingsKey<bool>& confirmEmptyTrash();
const SettingsKey<bool>& openUnifiedTrash();
const SettingsKey<bool>& trashClickShowsMenu();

// The shelf: file tray and footer zone
const SettingsKey<bool>& enableFileTray();
const SettingsKey<bool>& enableScrollToOpenFileTray();
const SettingsKey<ShelfPageConfiguration>& shelfPageConfiguration();
const SettingsKey<FooterZonePageKind>& footerZoneLastOpenedPage();
const SettingsKey<bool>& showShelfPageIndicator();
const SettingsKey<QString>& fileTrayShelfSymbol();
const SettingsKey<QString>& openAppsShelfSymbol();
const SettingsKey<bool>& fileTrayShowBackgrounds();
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

// Widgets and the widget marketplace
const SettingsKey<bool>& showWidgets();
const SettingsKey<bool>& showDockEndTrash();
const SettingsKey<bool>& showSeparatorAfterLeadingWidgets();
const SettingsKey<bool>& showSeparatorBeforeTrailingWidgets();
const SettingsKey<WidgetStackStyle>& widgetStackStyle();
const SettingsKey<WidgetStackPageIndicatorStyle>& widgetStackPageIndicatorStyle();
const SettingsKey<double>& widgetAutoReturnDelay();
const SettingsKey<QList<WidgetStackConfig>>& widgetStackLibrary();
const SettingsKey<QMap<QString, QString>>& installedMarketplaceWidgetHashes();
const SettingsKey<qint64>& marketplaceWidgetGeneration();
const SettingsKey<QSet<QString>>& marketplaceWidgetIdsWithUpdates();
const SettingsKey<QMap<QString, qint64>>& marketplaceWidgetMaxSlotSpans();
// The marketplace's base address; not shown to users (tests point it at their own server).
const SettingsKey<QString>& marketplaceBaseURL();
// Where the now-playing card looks up synced lyrics (scheme and host).
const SettingsKey<QString>& syncedLyricsBaseURL();
// A forecast service of the program's own protocol (scheme and host) the weather widgets ask
// instead of the public one; empty, as it starts, for none. Tests point it at their own server.
const SettingsKey<QString>& weatherServiceBaseURL();
// The public Open-Meteo forecast service (scheme and host), asked while no service of the
// program's own is set; tests point it at their own server.
const SettingsKey<QString>& weatherOpenMeteoBaseURL();
// Where typed city names and coordinates are looked up (search and reverse geocoding).
const SettingsKey<QString>& weatherGeocodingBaseURL();
// Calendar files (.ics) and folders of them read besides the desktop's own calendars.
const SettingsKey<QList<QString>>& calendarSources();

}  // namespace varomint::SettingsKeys
