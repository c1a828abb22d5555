#include "fixtures/settings/FakeAppActions.h"
#include "Corvalle/shell/SettingsEnvironment.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Platform/core/Platform.h"
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/filetray/FileTrayStorage.h"
#include "VaroMint_Pro/filetray/PinnedFolderBookmarkCache.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/AppActions.h"
#include "VaroMint_Pro/settingspages/root/PinnedItemScrollTarget.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "VaroMint_Pro/settingspages/root/SettingsNavigationState.h"
#include "VaroMint_Pro/settingspages/root/SettingsScrollTargetWatcher.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"
#include "VaroMint_Pro/weather/WeatherClient.h"
#include "support/KeyEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

namespace settingsroot_test {
namespace {

using varomint::PinnedItemScrollTarget;
using varomint::SettingsView;
using varomint::SettingsWindowOpener;
namespace K = varomint::SettingsKeys;

class SettingsRootTest : public ::testing::Test {
protected:
    varomint::Defaults defaults() { return varomint::Defaults(sim.platform().defaults().standard()); }
    SettingsView& view() { return *qobject_cast<SettingsView*>(opener.manager()->window()->content()); }

    platform::test::SimScope sim{"two-displays"};
    quellarix::SystemPermissions permissions{sim.platform()};
    varomint::test::FakeAppActions actions;
    varomint::DockProfileManager profiles{varomint::Defaults::standard()};
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
    varomint::FileTrayStorage fileTray{sim.platform()};
    varomint::PinnedFolderBookmarkCache pinnedFolderBookmarks;
    const platform::ProcessSymbolResolver symbols;
    varomint::LiquidGlass glass{symbols};
    varomint::DockItemIconMemo iconMemo;
    varomint::WeatherClient weather{sim.platform()};
    SettingsWindowOpener opener{actions, profiles, screenMemory, panels, marketplace, permissions, fileTray, pinnedFolderBookmarks,
                                glass, iconMemo, weather, sim.platform()};
};

TEST_F(SettingsRootTest, SixteenTabsInFiveGroupsInSidebarOrder) {
    QStringList rows;
    for (const corvalle::SettingsTab& tab : SettingsView::tabs())
        rows << QStringLiteral("%1 %2 %3 %4").arg(tab.id).arg(tab.title, tab.icon, tab.group.value_or("-"));
    EXPECT_EQ(rows, (QStringList{
                        "14 Setup slider.horizontal.3 Dock",
                        "0 Apps & Profiles square.grid.2x2 Dock",
                        "5 Appearance paintbrush Dock",
                        "2 Control Center slider.horizontal.3 Dock",
                        "3 File Tray tray.and.arrow.down Dock",
                        "4 Placement & Hiding gearshape Dock",
                        "1 Stacks square.grid.3x3.fill Widgets",
                        "12 Marketplace storefront Widgets",
                        "13 Installed shippingbox Widgets",
                        "6 Window Previews macwindow.on.rectangle Preview Panels",
                        "10 Window Switcher rectangle.grid.2x2 Preview Panels",
                        "15 Glance eye Preview Panels",
                        "11 Shared Style paintpalette Preview Panels",
                        "7 Interactions hand.tap Input",
                        "8 Shortcuts keyboard Input",
                        "9 About info.circle About",
                    }));
    for (const corvalle::SettingsTab& tab : SettingsView::tabs()) {
        EXPECT_FALSE(tab.color) << tab.id;
        EXPECT_FALSE(tab.isDanger) << tab.id;
        EXPECT_FALSE(tab.action) << tab.id;
    }
}

TEST_F(SettingsRootTest, TheFirstPageComesFromTheRequestThenTheRequestedPageThenOnboarding) {
    struct Case {
        const char* name;
        std::optional<int> requestedBefore;  // a request of an earlier opening
        std::optional<int> page;             // this opening's
        bool onboarded;
        int shown;
    };
    const Case cases[] = {
        {"nothing asked, onboarded", {}, {}, true, 0},
        // Onboarding is finished on the set-up page.
        {"nothing asked, not onboarded", {}, {}, false, SettingsView::kSetupPage},
        {"asked for a page", {}, 7, false, 7},
        {"asked before, not now", 5, {}, false, 5},
    };
    for (const Case& c : cases) {
        platform::test::SimScope scope{"two-displays"};
        varomint::Defaults(scope.platform().defaults().standard()).set(K::hasCompletedOnboarding(), c.onboarded);
        varomint::DockProfileManager freshProfiles{varomint::Defaults::standard()};
        varomint::ScreenFunctionsState freshScreenMemory;
        varomint::PanelCoordinator freshPanels{freshScreenMemory};
        varomint::WidgetMarketplace freshMarketplace{varomint::Defaults::standard()};
        quellarix::SystemPermissions freshPermissions{scope.platform()};
        varomint::FileTrayStorage freshTray{scope.platform()};
        varomint::PinnedFolderBookmarkCache freshBookmarks;
        varomint::WeatherClient freshWeather{scope.platform()};
        SettingsWindowOpener fresh{actions, freshProfiles, freshScreenMemory, freshPanels, freshMarketplace, freshPermissions, freshTray,
                                   freshBookmarks, glass, iconMemo, freshWeather, scope.platform()};
        if (c.requestedBefore) {
            fresh.openSettingsWindow(c.requestedBefore, false);
            fresh.manager()->close();
        }
        fresh.openSettingsWindow(c.page, false);
        auto* content = qobject_cast<SettingsView*>(fresh.manager()->window()->content());
        ASSERT_NE(content, nullptr) << c.name;
        EXPECT_EQ(content->currentPage(), c.shown) << c.name;
        fresh.manager()->close();
    }
}

TEST_F(SettingsRootTest, AnOpenWindowFollowsANewRequestedPageOnly) {
    defaults().set(K::hasCompletedOnboarding(), true);
    opener.openSettingsWindow(5, false);
    ASSERT_EQ(view().currentPage(), 5);

    opener.openSettingsWindow(8, false);
    EXPECT_EQ(view().currentPage(), 8);

    // The user moves on; the same request again leaves the window where the user is.
    view().root().model().selectTab(3);
    opener.openSettingsWindow(8, false);
    EXPECT_EQ(view().currentPage(), 3);
    // A request without a page never moves it.
    opener.openSettingsWindow(std::nullopt, false);
    EXPECT_EQ(view().currentPage(), 3);
    EXPECT_EQ(opener.navigationState().requestedPage(), 8);
}

TEST_F(SettingsRootTest, TheVisibleSettingFollowsTheWindowWhicheverWayItCloses) {
    EXPECT_FALSE(defaults().get(K::settingsWindowVisible()));
    opener.openSettingsWindow(std::nullopt, false);
    EXPECT_TRUE(defaults().get(K::settingsWindowVisible()));
    const corvalle::SettingsWindowManager* first = opener.manager();

    opener.manager()->close();
    EXPECT_FALSE(defaults().get(K::settingsWindowVisible()));

    // Command-W.
    opener.openSettingsWindow(std::nullopt, false);
    EXPECT_EQ(opener.manager(), first) << "one manager for the program";
    EXPECT_TRUE(defaults().get(K::settingsWindowVisible()));
    keyboard::press(*opener.manager()->window(), Qt::Key_W, Qt::ControlModifier, QStringLiteral("w"));
    EXPECT_FALSE(opener.isVisible());
    EXPECT_FALSE(defaults().get(K::settingsWindowVisible()));

    // Another window of the product's title closing says nothing of ours.
    opener.openSettingsWindow(std::nullopt, false);
    QWidget other;
    other.setWindowTitle(QStringLiteral("VaroMint Pro"));
    other.show();
    other.close();
    EXPECT_TRUE(defaults().get(K::settingsWindowVisible()));
}

TEST_F(SettingsRootTest, WithoutAScreenNothingShowsAndTheWindowIsNotCountedOpen) {
    sim.desktop().setDisplays({});
    opener.openSettingsWindow(std::nullopt, false);
    EXPECT_FALSE(opener.isVisible());
    EXPECT_FALSE(defaults().get(K::settingsWindowVisible()));
}

TEST_F(SettingsRootTest, ASetupIntroductionBelongsToTheOpeningThatAskedForIt) {
    opener.openSettingsWindow(SettingsView::kSetupPage, true);
    EXPECT_EQ(view().currentPage(), SettingsView::kSetupPage);
    EXPECT_TRUE(view().presentsSetupIntro());
    // Asked again while open: the window keeps what it shows.
    opener.openSettingsWindow(std::nullopt, false);
    EXPECT_TRUE(view().presentsSetupIntro());
    opener.manager()->close();

    // A later opening without a page comes back on the requested page, without the introduction.
    defaults().set(K::hasCompletedOnboarding(), true);
    opener.openSettingsWindow(std::nullopt, false);
    EXPECT_EQ(view().currentPage(), SettingsView::kSetupPage);
    EXPECT_FALSE(view().presentsSetupIntro());
    opener.manager()->close();
    opener.openSettingsWindow(4, false);
    EXPECT_EQ(view().currentPage(), 4);
}

TEST_F(SettingsRootTest, OnlyThePageOfTheShownTabIsBuilt) {
    defaults().set(K::hasCompletedOnboarding(), true);
    opener.openSettingsWindow(5, false);
    corvalle::SimpleSettingsView& root = view().root();
    const QWidget* appearance = root.page();
    ASSERT_NE(appearance, nullptr);
    EXPECT_EQ(root.findChildren<corvalle::SettingsScrollablePage*>().size(), 1);
    root.model().selectTab(4);
    sim.exec().advance(std::chrono::seconds(1));
    EXPECT_NE(root.page(), appearance);
}

TEST_F(SettingsRootTest, TheCatalogueArrivesAfterTheWindowOpensThenSearchAndNewSettingDotsWork) {
    defaults().set(K::hasCompletedOnboarding(), true);
    // An earlier version knew every setting but the launch-at-login switch.
    QSet<QString> known;
    for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems()) known.insert(item.id);
    ASSERT_TRUE(known.remove(QStringLiteral("general.launchOnLogin")));
    defaults().set(K::knownSettingsSearchIDs(), known);

    opener.openSettingsWindow(5, false);
    corvalle::SimpleSettingsView& root = view().root();
    EXPECT_EQ(root.model().searchEngine(), nullptr) << "no search before the catalogue is there";
    sim.exec().runUntilIdle();
    ASSERT_TRUE(view().hasCatalogue());
    ASSERT_NE(root.model().searchEngine(), nullptr);
    EXPECT_EQ(view().currentPage(), 5) << "the page stays";
    ASSERT_NE(opener.manager(), nullptr);
    const auto registry = root.model().newBadgeRegistry();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->newItemIDs(), (QSet<QString>{"general.launchOnLogin"}));

    root.model().searchEngine()->setQuery(QStringLiteral("launch"));
    root.model().searchEngine()->performSearch();
    ASSERT_FALSE(root.model().searchEngine()->results().isEmpty());
    EXPECT_EQ(root.model().searchEngine()->results().front().item.id, QStringLiteral("general.launchOnLogin"));
    // Settings of pages not built yet are not offered.
    root.model().searchEngine()->setQuery(QStringLiteral("size"));
    root.model().searchEngine()->performSearch();
    ASSERT_FALSE(root.model().searchEngine()->results().isEmpty());
    for (const corvalle::SettingsSearchResult& result : root.model().searchEngine()->results())
        EXPECT_TRUE(SettingsView::hasPage(result.item.tab)) << result.item.id.toStdString();

    // Marked all seen: no dot now, nor after the next opening.
    view().markAllSettingsSeen();
    EXPECT_TRUE(!root.model().newBadgeRegistry() || root.model().newBadgeRegistry()->newItemIDs().isEmpty());
    opener.manager()->close();
    opener.openSettingsWindow(std::nullopt, false);
    sim.exec().runUntilIdle();
    const auto again = view().root().model().newBadgeRegistry();
    EXPECT_TRUE(!again || again->newItemIDs().isEmpty());
}

TEST(PinnedItemScrollTargetTest, ReadsAProfileAndAWholeItemIdOrNothing) {
    using Parsed = std::optional<PinnedItemScrollTarget>;
    struct Case {
        std::optional<QString> target;
        Parsed expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"dock.excludedApps", std::nullopt},
        {"Apps.Item.p:app:x", std::nullopt},
        {"apps.item.", std::nullopt},
        {"apps.item.:::", std::nullopt},
        {"apps.item.profile", std::nullopt},
        {"apps.item.profile:", std::nullopt},
        {"apps.item.p1:widgetStack:S-1", PinnedItemScrollTarget{"p1", "widgetStack:S-1"}},
        {"apps.item.:p1:widgetStack:S-1", PinnedItemScrollTarget{"p1", "widgetStack:S-1"}},
        {"apps.item.p1::app:x", PinnedItemScrollTarget{"p1", ":app:x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PinnedItemScrollTarget::parse(c.target), c.expected) << c.target.value_or("(none)").toStdString();
    EXPECT_EQ(PinnedItemScrollTarget::parse(PinnedItemScrollTarget::make("p", "folder:/home")),
              (PinnedItemScrollTarget{"p", "folder:/home"}));
}

TEST(SettingsScrollTargetWatcherTest, APageHearsTheTargetWhenShownAndEachChangeWhileShown) {
    platform::test::SimScope sim;
    QWidget window;
    corvalle::SettingsEnvironment environment;
    environment.install(window);
    auto* page = new QWidget(&window);
    page->hide();
    QList<std::optional<QString>> heard;
    varomint::SettingsScrollTargetWatcher::onSettingsScrollTarget(
        *page, [&heard](const std::optional<QString>& target) { heard.append(target); });
    EXPECT_TRUE(heard.isEmpty()) << "nothing on creation";

    environment.setScrollTarget(QStringLiteral("apps.item.p:app:a"));
    window.show();
    page->show();
    environment.setScrollTarget(QStringLiteral("general.launchOnLogin"));
    environment.setScrollTarget(QStringLiteral("apps.item.p:app:a"));
    environment.setScrollTarget(QStringLiteral("apps.item.p:app:a"));
    environment.setScrollTarget(std::nullopt);
    EXPECT_EQ(heard, (QList<std::optional<QString>>{"apps.item.p:app:a", "general.launchOnLogin", "apps.item.p:app:a",
                                                     std::nullopt}));

    page->hide();
    environment.setScrollTarget(QStringLiteral("general.menuBarIcon"));
    EXPECT_EQ(heard.size(), 4) << "not while hidden";
}

}  // namespace
}  // namespace settingsroot_test

namespace settingsroot_test {
namespace {

// Every searchable setting of a built page is a row of that page, marked with its id, and every
// mark on the page is a setting the search knows: a result never leads to a page without it.
TEST_F(SettingsRootTest, TheSearchAndThePagesNameTheSameSettings) {
    defaults().set(K::hasCompletedOnboarding(), true);
    for (const int tab : {4, 5, 7, 12, 13}) {
        ASSERT_TRUE(SettingsView::hasPage(tab));
        opener.openSettingsWindow(tab, false);
        sim.exec().runUntilIdle();
        QWidget* page = view().root().page();
        ASSERT_NE(page, nullptr) << tab;
        QSet<QString> marked;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const QString id = corvalle::settings_search::searchTargetId(*w);
            if (!id.isEmpty()) marked.insert(id);
        }
        QSet<QString> searchable;
        QSet<QString> reachable;
        for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems()) {
            if (item.tab != tab) continue;
            searchable.insert(item.id);
            if (varomint::SettingsSearchCatalog::isAvailable(item, permissions, glass)) reachable.insert(item.id);
        }
        EXPECT_EQ(reachable - marked, QSet<QString>()) << "tab " << tab << ": searchable but not on the page";
        EXPECT_EQ(marked - searchable, QSet<QString>()) << "tab " << tab << ": on the page but not searchable";
        opener.manager()->close();
    }
}

}  // namespace
}  // namespace settingsroot_test
