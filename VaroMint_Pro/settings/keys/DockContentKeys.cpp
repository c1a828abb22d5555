#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using StringSet = QSet<QString>;
using WindowNumberList = QList<qint64>;
using PinnedFolderList = QList<FileTrayPinnedFolder>;
using WidgetStackList = QList<WidgetStackConfig>;
using HashByWidgetId = QMap<QString, QString>;
using SlotSpanByWidgetId = QMap<QString, qint64>;

constexpr QLatin1StringView kFileTrayShelfSymbol{"tray.and.arrow.down"};
constexpr QLatin1StringView kOpenAppsShelfSymbol{"app.dashed"};
constexpr QLatin1StringView kMarketplaceBaseURL{"https://marketplace.varomintpro.app/"};
constexpr QLatin1StringView kSyncedLyricsBaseURL{"https://lrclib.net"};
// A public forecast service that needs no key.
constexpr QLatin1StringView kWeatherOpenMeteoBaseURL{"https://api.open-meteo.com"};
// A geocoder that speaks the Nominatim search and reverse interface.
constexpr QLatin1StringView kWeatherGeocodingBaseURL{"https://nominatim.openstreetmap.org"};

}  // namespace

VAROMINT_SETTINGS_KEY(showRunningApps, bool, true)
VAROMINT_SETTINGS_KEY(runningAppsExcludedProfileIds, StringSet)
VAROMINT_SETTINGS_KEY(showWindowlessRunningApps, bool, true)
VAROMINT_SETTINGS_KEY(showAppLessMinimizedWindows, bool, true)
VAROMINT_SETTINGS_KEY(surfaceAllMinimizedWindows, bool, false)
VAROMINT_SETTINGS_KEY(showGroupedAppsWhenRunning, bool, false)
VAROMINT_SETTINGS_KEY(sortOpenAppGroupMembersFirst, bool, false)
VAROMINT_SETTINGS_KEY(runningAppSortOrder, RunningAppSortOrder, RunningAppSortOrder::processStartTime)
VAROMINT_SETTINGS_KEY(hiddenRunningApps, StringSet)
VAROMINT_SETTINGS_KEY(accessibilityExcludedApps, StringSet)
VAROMINT_SETTINGS_KEY(stashedWindowIDs, WindowNumberList)
VAROMINT_SETTINGS_KEY(ungroupedWindowApps, StringSet)
VAROMINT_SETTINGS_KEY(ungroupedWindowTitleLabels, bool, true)
VAROMINT_SETTINGS_KEY(showDockSeparators, bool, true)
VAROMINT_SETTINGS_KEY(enableHandoff, bool, true)
VAROMINT_SETTINGS_KEY(expandFolderContents, bool, false)

VAROMINT_SETTINGS_KEY(dockExternalDropBehavior, DockExternalDropBehavior, DockExternalDropBehavior::injectIntoDock)
VAROMINT_SETTINGS_KEY(confirmDockItemRemoval, bool, true)
VAROMINT_SETTINGS_KEY(confirmEmptyTrash, bool, true)
VAROMINT_SETTINGS_KEY(openUnifiedTrash, bool, false)
VAROMINT_SETTINGS_KEY(trashClickShowsMenu, bool, false)

VAROMINT_SETTINGS_KEY(enableFileTray, bool, true)
VAROMINT_SETTINGS_KEY(enableScrollToOpenFileTray, bool, true)
VAROMINT_SETTINGS_KEY(shelfPageConfiguration, ShelfPageConfiguration, ShelfPageConfiguration::both)
VAROMINT_SETTINGS_KEY(footerZoneLastOpenedPage, FooterZonePageKind, FooterZonePageKind::fileTray)
VAROMINT_SETTINGS_KEY(showShelfPageIndicator, bool, true)
VAROMINT_SETTINGS_KEY(fileTrayShelfSymbol, QString, kFileTrayShelfSymbol)
VAROMINT_SETTINGS_KEY(openAppsShelfSymbol, QString, kOpenAppsShelfSymbol)
VAROMINT_SETTINGS_KEY(fileTrayShowBackgrounds, bool, true)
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

VAROMINT_SETTINGS_KEY(showWidgets, bool, true)
VAROMINT_SETTINGS_KEY(showDockEndTrash, bool, true)
VAROMINT_SETTINGS_KEY(showSeparatorAfterLeadingWidgets, bool, false)
VAROMINT_SETTINGS_KEY(showSeparatorBeforeTrailingWidgets, bool, false)
VAROMINT_SETTINGS_KEY(widgetStackStyle, WidgetStackStyle, WidgetStackStyle::card)
VAROMINT_SETTINGS_KEY(widgetStackPageIndicatorStyle, WidgetStackPageIndicatorStyle, WidgetStackPageIndicatorStyle::bar)
VAROMINT_SETTINGS_KEY(widgetAutoReturnDelay, double, 5.0)
VAROMINT_SETTINGS_KEY(widgetStackLibrary, WidgetStackList, WidgetStackConfig::builtInLibrary())
VAROMINT_SETTINGS_KEY(installedMarketplaceWidgetHashes, HashByWidgetId)
VAROMINT_SETTINGS_KEY(marketplaceWidgetGeneration, qint64, 0)
VAROMINT_SETTINGS_KEY(marketplaceWidgetIdsWithUpdates, StringSet)
VAROMINT_SETTINGS_KEY(marketplaceWidgetMaxSlotSpans, SlotSpanByWidgetId)
VAROMINT_SETTINGS_KEY(marketplaceBaseURL, QString, kMarketplaceBaseURL)
VAROMINT_SETTINGS_KEY(syncedLyricsBaseURL, QString, kSyncedLyricsBaseURL)
VAROMINT_SETTINGS_KEY(weatherServiceBaseURL, QString)
VAROMINT_SETTINGS_KEY(weatherOpenMeteoBaseURL, QString, kWeatherOpenMeteoBaseURL)
VAROMINT_SETTINGS_KEY(weatherGeocodingBaseURL, QString, kWeatherGeocodingBaseURL)
VAROMINT_SETTINGS_KEY(calendarSources, QList<QString>)

VAROMINT_SETTINGS_KEY_GROUP(DockContent)

}  // namespace varomint::SettingsKeys
