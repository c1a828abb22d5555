#include "CatalogueTestSupport.h"

#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/folders/FolderKeys.h"
#include "VaroMint_Pro/nowplaying/NowPlayingKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/weather/WeatherKeys.h"
#include "VaroMint_Pro/widgets/marketplace/MarketplaceKeys.h"
#include "VaroMint_Pro/filetray/ShelfRules.h"
#include "VaroMint_Pro/settings/keys/DockContentRules.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using catalogue_test::KeyRow;
using varomint::FooterZonePageKind;
using varomint::ShelfPageConfiguration;
using namespace varomint::SettingsKeys;

namespace {

class DockContentKeysTest : public catalogue_test::KeysFixture {};

std::vector<KeyRow> dockContentKeys() {
    return {
        {showRunningApps(), "showRunningApps", true},
        {runningAppsExcludedProfileIds(), "runningAppsExcludedProfileIds", ValueList{}},
        {showWindowlessRunningApps(), "showWindowlessRunningApps", true},
        {showAppLessMinimizedWindows(), "showAppLessMinimizedWindows", true},
        {surfaceAllMinimizedWindows(), "surfaceAllMinimizedWindows", false},
        {showGroupedAppsWhenRunning(), "showGroupedAppsWhenRunning", false},
        {sortOpenAppGroupMembersFirst(), "sortOpenAppGroupMembersFirst", false},
        {runningAppSortOrder(), "runningAppSortOrder", "\"processStartTime\""},
        {hiddenRunningApps(), "hiddenRunningApps", ValueList{}},
        {accessibilityExcludedApps(), "accessibilityExcludedApps", ValueList{}},
        {stashedWindowIDs(), "stashedWindowIDs", ValueList{}},
        {ungroupedWindowApps(), "ungroupedWindowApps", ValueList{}},
        {ungroupedWindowTitleLabels(), "ungroupedWindowTitleLabels", true},
        {showDockSeparators(), "showDockSeparators", true},
        {enableHandoff(), "enableHandoff", true},
        {expandFolderContents(), "expandFolderContents", false},
        {dockExternalDropBehavior(), "dockExternalDropBehavior", "injectIntoDock"},
        {confirmDockItemRemoval(), "confirmDockItemRemoval", true},
        {confirmEmptyTrash(), "confirmEmptyTrash", true},
        {openUnifiedTrash(), "openUnifiedTrash", false},
        {trashClickShowsMenu(), "trashClickShowsMenu", false},
        {enableFileTray(), "enableFileTray", true},
        {enableScrollToOpenFileTray(), "enableScrollToOpenFileTray", true},
        {shelfPageConfiguration(), "shelfPageConfiguration", "\"both\""},
        {footerZoneLastOpenedPage(), "footerZoneLastOpenedPage", "\"fileTray\""},
        {showShelfPageIndicator(), "showShelfPageIndicator", true},
        {fileTrayShelfSymbol(), "fileTrayShelfSymbol", "tray.and.arrow.down"},
        {openAppsShelfSymbol(), "openAppsShelfSymbol", "app.dashed"},
        {fileTrayShowBackgrounds(), "fileTrayShowBackgrounds", true},
        {fileTrayTapAction(), "fileTrayTapAction", "open"},
        {fileTrayConfirmTrash(), "fileTrayConfirmTrash", false},
        {fileTrayShowThumbnails(), "fileTrayShowThumbnails", true},
        {fileTrayPersistItems(), "fileTrayPersistItems", false},
        {fileTrayPinnedFolders(), "fileTrayPinnedFolders", ValueList{}},
        {showAirDropZone(), "showAirDropZone", true},
        {fileTrayShareTarget(), "fileTrayShareTarget", "airDrop"},
        {fileTrayShareAppBundleId(), "fileTrayShareAppBundleId", ""},
        {footerRunningAppsAlignment(), "footerRunningAppsAlignment", "\"leading\""},
        {hidePinnedAppsInOpenApps(), "hidePinnedAppsInOpenApps", false},
        {showWidgets(), "showWidgets", true},
        {showDockEndTrash(), "showDockEndTrash", true},
        {showSeparatorAfterLeadingWidgets(), "showSeparatorAfterLeadingWidgets", false},
        {showSeparatorBeforeTrailingWidgets(), "showSeparatorBeforeTrailingWidgets", false},
        {widgetStackStyle(), "widgetStackStyle", "card"},
        {widgetStackPageIndicatorStyle(), "widgetStackPageIndicatorStyle", "bar"},
        {widgetAutoReturnDelay(), "widgetAutoReturnDelay", 5.0},
        {installedMarketplaceWidgetHashes(), "installedMarketplaceWidgetHashes", ValueMap{}},
        {marketplaceWidgetGeneration(), "marketplaceWidgetGeneration", 0},
        {marketplaceWidgetIdsWithUpdates(), "marketplaceWidgetIdsWithUpdates", ValueList{}},
        {marketplaceWidgetMaxSlotSpans(), "marketplaceWidgetMaxSlotSpans", ValueMap{}},
        {marketplaceBaseURL(), "marketplaceBaseURL", "https://marketplace.varomintpro.app/"},
        {syncedLyricsBaseURL(), "syncedLyricsBaseURL", "https://lrclib.net"},
        {weatherServiceBaseURL(), "weatherServiceBaseURL", ""},
        {weatherOpenMeteoBaseURL(), "weatherOpenMeteoBaseURL", "https://api.open-meteo.com"},
    };
}

TEST_F(DockContentKeysTest, EveryKeyRegistersItsDefaultsStoredFormUnderItsName) {
    expectEachKeyRegistersItsDefault(dockContentKeys());
}

TEST_F(DockContentKeysTest, DefaultLibraryIsTheFourBuiltInStacksMadeOnce) {
    EXPECT_EQ(widgetStackLibrary().name(), "widgetStackLibrary");
    const QList<varomint::WidgetStackConfig> library = defaults.get(widgetStackLibrary());
    struct Expected {
        const char* id;
        const char* name;
        QStringList widgets;
    };
    const Expected expected[] = {
        {"default-now-playing", "Now Playing", {"nowPlaying"}},
        {"default-weather", "Weather", {"weather"}},
        {"default-clock-battery", "Clock + Battery", {"clock", "battery"}},
        {"default-trash", "Trash", {"trash"}},
    };
    ASSERT_EQ(library.size(), 4);
    const QRegularExpression uuid("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$");
    QSet<QString> instanceIds;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(library[i].id, expected[i].id);
        EXPECT_EQ(library[i].name, QString(expected[i].name));
        EXPECT_EQ(library[i].widgetIds(), expected[i].widgets);
        for (const varomint::WidgetInstance& widget : library[i].widgetInstances) {
            EXPECT_EQ(widget.contentScale, 1.0);
            EXPECT_TRUE(uuid.match(widget.id).hasMatch()) << widget.id.toStdString();
            instanceIds.insert(widget.id);
        }
    }
    EXPECT_EQ(instanceIds.size(), 5);

    // One JSON text per stack, and the same instance ids on every read of this process.
    const Value registered = domain.registeredValue("widgetStackLibrary");
    ASSERT_TRUE(registered.isList());
    EXPECT_EQ(registered.list().size(), 4);
    EXPECT_EQ(defaults.get(widgetStackLibrary()), library);
}

TEST_F(DockContentKeysTest, LastOpenedPageReadsLeniently) {
    struct Case {
        Value stored;
        FooterZonePageKind page;
    };
    const Case cases[] = {
        {"\"fileTray\"", FooterZonePageKind::fileTray},
        {"\"runningApps\"", FooterZonePageKind::runningApps},
        {"\"dockSet\"", FooterZonePageKind::runningApps},
        {"\"widgets\"", FooterZonePageKind::fileTray},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString()->toStdString());
        domain.set("footerZoneLastOpenedPage", c.stored);
        EXPECT_EQ(defaults.get(footerZoneLastOpenedPage()), c.page);
    }
    defaults.set(footerZoneLastOpenedPage(), FooterZonePageKind::runningApps);
    EXPECT_EQ(domain.object("footerZoneLastOpenedPage"), Value("\"runningApps\""));
}

TEST_F(DockContentKeysTest, StashedWindowNumbersAreStoredAsIntegersAndReadBackAsWindowIds) {
    defaults.set(stashedWindowIDs(), {812, 4294967295LL});
    EXPECT_EQ(domain.object("stashedWindowIDs"), Value(ValueList{812, qint64(4294967295LL)}));
    EXPECT_EQ(varomint::stashedWindowIds(defaults.get(stashedWindowIDs())), (QList<quint32>{812, 4294967295U}));

    // Numbers that name no window id are skipped.
    EXPECT_EQ(varomint::stashedWindowIds({-1, 902, 4294967296LL}), (QList<quint32>{902}));
}

TEST(DockContentRules, RunningAppsSectionIsHiddenOnExcludedProfilesOnly) {
    const QSet<QString> excluded{"work"};
    EXPECT_FALSE(varomint::showsRunningAppsSection(true, excluded, "work"));
    EXPECT_TRUE(varomint::showsRunningAppsSection(true, excluded, "default"));
    EXPECT_FALSE(varomint::showsRunningAppsSection(false, {}, "default"));
}

TEST(DockContentRules, MinimizedWindowTiles) {
    struct Case {
        bool appLess, surfaceAll, hasDockIcon, tile;
    };
    const Case cases[] = {
        {true, false, false, true},   {true, false, true, false}, {true, true, true, true},
        {false, true, false, false},  {false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.appLess << c.surfaceAll << c.hasDockIcon);
        EXPECT_EQ(varomint::showsMinimizedWindowTile(c.appLess, c.surfaceAll, c.hasDockIcon), c.tile);
    }
}

TEST(DockContentRules, ShelfOpensOnTheLastPageItOffers) {
    struct Case {
        ShelfPageConfiguration configuration;
        FooterZonePageKind lastOpened;
        FooterZonePageKind opens;
        bool switcher;
    };
    const Case cases[] = {
        {ShelfPageConfiguration::both, FooterZonePageKind::runningApps, FooterZonePageKind::runningApps, true},
        {ShelfPageConfiguration::both, FooterZonePageKind::fileTray, FooterZonePageKind::fileTray, true},
        {ShelfPageConfiguration::openAppsOnly, FooterZonePageKind::fileTray, FooterZonePageKind::runningApps, false},
        {ShelfPageConfiguration::fileTrayOnly, FooterZonePageKind::runningApps, FooterZonePageKind::fileTray, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.configuration));
        EXPECT_EQ(varomint::initialShelfPage(c.configuration, c.lastOpened), c.opens);
        EXPECT_EQ(varomint::showsShelfPageSwitcher(c.configuration), c.switcher);
    }
}

TEST(DockContentRules, CustomShareTargetWithoutAnAppSendsWithAirDrop) {
    using varomint::FileTrayShareTarget;
    EXPECT_EQ(varomint::effectiveShareTarget(FileTrayShareTarget::customApp, ""), FileTrayShareTarget::airDrop);
    EXPECT_EQ(varomint::effectiveShareTarget(FileTrayShareTarget::customApp, "com.example.mailer"),
              FileTrayShareTarget::customApp);
    EXPECT_EQ(varomint::effectiveShareTarget(FileTrayShareTarget::airDrop, "com.example.mailer"),
              FileTrayShareTarget::airDrop);
}

TEST_F(DockContentKeysTest, OnlyTheFirstThreePinnedFoldersAreShownWhileAllStayStored) {
    QList<varomint::FileTrayPinnedFolder> pinned;
    for (const char* path : {"/Users/ada/Desktop", "/Users/ada/Documents", "/Users/ada/Downloads", "/Users/ada/Music"})
        pinned.push_back({.id = QString(path).section('/', -1), .path = path, .displayName = QString(path).section('/', -1)});
    defaults.set(fileTrayPinnedFolders(), pinned);

    const QList<varomint::FileTrayPinnedFolder> stored = defaults.get(fileTrayPinnedFolders());
    EXPECT_EQ(stored, pinned);
    EXPECT_EQ(domain.object("fileTrayPinnedFolders").list().size(), 4);
    EXPECT_EQ(varomint::shownPinnedFolders(stored), pinned.first(3));
    EXPECT_EQ(varomint::shownPinnedFolders(pinned.first(2)), pinned.first(2));
}

TEST(DockContentRules, WidgetSlotSpans) {
    using varomint::WidgetStackSlotSize;
    const QMap<QString, qint64> spans{{"com.example.ticker", 1}, {"com.example.radar", 3}};
    EXPECT_EQ(varomint::widgetMaxSlotSpan(spans, "com.example.ticker", 3), 1);
    EXPECT_EQ(varomint::widgetMaxSlotSpan(spans, "com.example.notes", 3), 3);
    EXPECT_EQ(varomint::widgetMaxSlotSpan(spans, "com.example.notes", std::nullopt), 2);

    struct Case {
        qint64 span;
        WidgetStackSlotSize slot;
        bool fits;
    };
    const Case cases[] = {
        {1, WidgetStackSlotSize::single, true}, {1, WidgetStackSlotSize::double_, false},
        {1, WidgetStackSlotSize::triple, false}, {2, WidgetStackSlotSize::double_, true},
        {2, WidgetStackSlotSize::triple, false}, {3, WidgetStackSlotSize::triple, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.span << " in " << int(c.slot));
        EXPECT_EQ(varomint::widgetFitsStack(c.span, c.slot), c.fits);
    }
}

}  // namespace
