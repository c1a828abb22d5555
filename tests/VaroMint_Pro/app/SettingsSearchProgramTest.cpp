// The settings window's search over the running program: each setting the search offers is found
// by its own title, and choosing it shows its row on its page.
#include "SettingsWindowProgramFixture.h"

#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Corvalle/shell/SettingsScrollablePage.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/files/FileSystem.h"
#include "Platform/files/Locations.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/filetray/FileTrayKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settingspages/search/SearchRows.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <string>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

class SettingsSearchProgramTest : public SettingsWindowProgramFixture {
protected:
    // Every switch that shows further rows is on, so that each rule offers its rows.
    void turnEverythingOn() {
        for (const auto* key :
             {&K::enableAutoHide(), &K::nativeDockDisabled(), &K::showRunningApps(), &K::enableAppSense(),
              &K::enableAppSenseReturn(), &K::showAppLessMinimizedWindows(), &K::enableFolderFanOut(),
              &K::hoverToActivate(), &K::enableIconGestures(), &K::enableKeyboardShortcuts(),
              &K::enableAltTabWindowSwitcher(), &K::windowSwitcherShowAppHeader(), &K::windowSwitcherSearchEnabled(),
              &K::enableWindowPreviews(), &K::previewShowTitle(), &K::dockPreviewIncludeHiddenWindows(),
              &K::windowSwitcherIncludeHiddenWindows(), &K::glanceIncludeHiddenWindows(),
              &K::windowSwitcherPreviewShowTitle(), &K::enableGlance(), &K::glanceShowAppHeader(),
              &K::glancePreviewShowTitle(), &K::previewShowAppName(), &K::enableMagnification(),
              &K::showProfileButton(), &K::enableFileTray(), &K::enhancedRunningIndicators(),
              &K::dimMinimizedIcons(), &K::avoidDockOverlap(), &K::hideInFullscreen(),
              &K::quitAppWhenLastWindowClosed(), &K::showBrowserProfileBadge()})
            set(*key, true);
        // Two profiles, one with an icon of its own drawn at a scale; a quit slot; a pinned folder.
        const QString home = sim.platform().locations().home();
        const QString icon = home + QStringLiteral("/Pictures/mail-icon.png");
        QDir().mkpath(home + QStringLiteral("/Pictures"));
        EXPECT_TRUE(sim.platform().fileSystem().createFile(icon, "an image"));
        varomint::DockItem mail = app("com.apple.mail", "Mail");
        mail = mail.withCustomIconPath(icon);
        set(K::dockProfiles(), {profile("desk"), profile("studio", {mail})});
        set(K::customIconScales(), {{icon, 0.8}});
        varomint::ActionButtonConfiguration buttons;
        buttons.buttons = {{.id = QStringLiteral("none")},
                           {.id = QStringLiteral("quit"), .action = varomint::ActionButtonAction::QuitApp{}}};
        set(K::actionButtonConfiguration(), buttons);
        const QString folder = home + QStringLiteral("/Documents");
        QDir().mkpath(folder);
        EXPECT_TRUE(sim.platform().fileSystem().createFile(folder + QStringLiteral("/notes.txt"), "notes"));
        set(K::fileTrayPinnedFolders(), {{.id = QStringLiteral("docs"), .path = folder, .displayName = QStringLiteral("Documents")}});
    }

    // The other choices of the styles and modes whose rows the first choices hide.
    void chooseTheOtherStyles() {
        set(K::dockPinEnabled(), true);
        // A dock of ideal size has edge zones; the profile it opens on has Trash after them but
        // no leading widgets, so only the trailing separator row shows.
        set(K::forceIdealIconSize(), true);
        set(K::runningAppIndicatorStyle(), varomint::RunningAppIndicatorStyle::card);
        set(K::dockBackgroundStyle(), varomint::DockBackgroundStyle::solidColor);
        set(K::dockBackgroundStyleDockOnly(), true);
        set(K::panelBackgroundStyle(), varomint::DockBackgroundStyle::frostedMaterial);
        set(K::widgetStackStyle(), varomint::WidgetStackStyle::card);
        set(K::widgetCardBackgroundFill(), varomint::WidgetCardBackgroundFill::solidColor);
        set(K::dockClickAction(), varomint::DockClickAction::cycleWindows);
        set(K::quitAppWhenLastWindowClosedScope(), varomint::LastWindowQuitScope::selectedApps);
        set(K::previewHoverAction(), varomint::PreviewHoverAction::previewFullSize);
        for (const auto* key : {&K::previewCompactThreshold(), &K::windowSwitcherPreviewCompactThreshold(),
                                &K::glancePreviewCompactThreshold()})
            set(*key, qint64(2));
        for (const auto* key : {&K::previewCompactShowAppIcon(), &K::windowSwitcherPreviewCompactShowAppIcon(),
                                &K::glancePreviewCompactShowAppIcon()})
            set(*key, true);
    }

    // The program started with its window open on the first tab.
    void startWithTheWindowOpen() {
        start();
        delegate->settingsWindow().openSettingsWindow(0, false);
        settle();
    }

    // The result the search shows for `item` when `words` (its title unless told) are typed.
    std::optional<corvalle::SettingsSearchResult> searchFor(const corvalle::SettingsSearchItem& item,
                                                            const std::optional<QString>& words = std::nullopt) {
        corvalle::SettingsSearchEngine* engine = settingsView()->root().model().searchEngine();
        if (!engine) return std::nullopt;
        engine->setQuery(words.value_or(item.title));
        pass(corvalle::SettingsSearchEngine::kDebounce + 50ms);
        for (const corvalle::SettingsSearchResult& result : engine->results())
            if (result.item.id == item.id) return result;
        return std::nullopt;
    }

    // The row marked `id` on the shown page, when a user can see it there.
    QWidget* shownRow(const QString& id) {
        QWidget* page = settingsView()->root().page();
        if (!page) return nullptr;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id && w->isVisibleTo(page)) return w;
        return nullptr;
    }

    // The ids of the entries the search offers now.
    QSet<QString> offeredEntries() {
        QSet<QString> offered;
        for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems())
            if (varomint::SettingsSearchCatalog::isAvailable(item, permissions(), *delegate->container().liquidGlass)) offered.insert(item.id);
        return offered;
    }

    // Searches each offered entry of `tab` by its title, chooses it and looks for its row; the rows
    // of `hiddenOnThePage` are offered but not shown where the page stands, which the page says.
    // Hands back how many it checked.
    int chooseEveryOfferedEntryOf(int tab, const QSet<QString>& hiddenOnThePage = {}) {
        int checked = 0;
        for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems()) {
            if (item.tab != tab || !varomint::SettingsSearchCatalog::isAvailable(item, permissions(), *delegate->container().liquidGlass)) continue;
            ++checked;
            const std::optional<corvalle::SettingsSearchResult> result = searchFor(item);
            if (!result) {
                ADD_FAILURE() << item.id.toStdString() << ": typing its title \"" << item.title.toStdString()
                              << "\" does not find it";
                continue;
            }
            settingsView()->root().model().selectSearchResult(*result);
            pass(600ms);
            EXPECT_EQ(settingsView()->currentPage(), item.tab) << item.id.toStdString();
            if (hiddenOnThePage.contains(item.id)) {
                EXPECT_EQ(shownRow(item.id), nullptr) << item.id.toStdString();
                pass(corvalle::SettingsRevealModel::kReachabilityWait);
                auto* page = qobject_cast<corvalle::SettingsScrollablePage*>(settingsView()->root().page());
                EXPECT_TRUE(page && page->showsUnreachableHint()) << item.id.toStdString();
                continue;
            }
            EXPECT_NE(shownRow(item.id), nullptr)
                << item.id.toStdString() << " leads to no shown row on page " << item.tab;
        }
        return checked;
    }
};

// Every page that holds settings the search leads to; each page's entries are one test, so that
// the pages are checked side by side.
constexpr int kTabsWithEntries[] = {
    varomint::search::tabs::appsAndProfiles, varomint::search::tabs::stacks,       varomint::search::tabs::controlCenter,
    varomint::search::tabs::fileTray,        varomint::search::tabs::placement,    varomint::search::tabs::appearance,
    varomint::search::tabs::windowPreviews,  varomint::search::tabs::interactions, varomint::search::tabs::shortcuts,
    varomint::search::tabs::about,           varomint::search::tabs::windowSwitcher, varomint::search::tabs::sharedStyle,
    varomint::search::tabs::marketplace,     varomint::search::tabs::installed,    varomint::search::tabs::glance};

// An entry on a page the list above misses would be checked by no test.
void expectEveryEntryOnAListedPage() {
    for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems())
        EXPECT_NE(std::ranges::find(kTabsWithEntries, item.tab), std::end(kTabsWithEntries))
            << item.id.toStdString() << " is on page " << item.tab;
}

TEST_F(SettingsSearchProgramTest, EverySettingIsOfferedWithEveryRowSwitchedOn) {
    turnEverythingOn();
    startWithTheWindowOpen();
    ASSERT_NE(settingsView(), nullptr);
    expectEveryEntryOnAListedPage();
    const QSet<QString> checked = offeredEntries();
    EXPECT_GT(checked.size(), 300);
    for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::aboutItems())
        EXPECT_TRUE(checked.contains(item.id)) << item.id.toStdString() << " was not offered";
}

class SettingsSearchPageProgramTest : public SettingsSearchProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(SettingsSearchPageProgramTest, EveryOfferedEntryIsFoundByItsTitleAndLeadsToItsShownRow) {
    turnEverythingOn();
    startWithTheWindowOpen();
    ASSERT_NE(settingsView(), nullptr);
    EXPECT_GT(chooseEveryOfferedEntryOf(GetParam()), 0) << "page " << GetParam() << " offers nothing";
}

TEST_F(SettingsSearchProgramTest, EveryAboutEntryIsFoundByItsKeywordsTogether) {
    startWithTheWindowOpen();
    ASSERT_NE(settingsView(), nullptr);
    for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::aboutItems()) {
        const QString words = item.keywords.join(QLatin1Char(' '));
        EXPECT_TRUE(searchFor(item, words)) << item.id.toStdString() << ": typing \"" << words.toStdString()
                                            << "\" does not find it";
    }
}

TEST_F(SettingsSearchProgramTest, WithTheOtherStylesTheirOwnSettingsAreOffered) {
    turnEverythingOn();
    chooseTheOtherStyles();
    startWithTheWindowOpen();
    ASSERT_NE(settingsView(), nullptr);
    const QSet<QString> checked = offeredEntries();
    for (const char* id : {"appearance.cardOpacity", "appearance.solidBackgroundColor", "appearance.widgetCardColor",
                           "appearance.anchoredEnd", "interactions.singleWindowFallback", "previews.compactIconSize",
                           "previews.hoverActionDelay", "interactions.quitAfterLastWindowClosesApps",
                           "dock.showSeparatorBeforeTrailingWidgets", "dock.showSeparatorAfterLeadingWidgets"})
        EXPECT_TRUE(checked.contains(QString::fromLatin1(id))) << id << " was not offered";
}

TEST_P(SettingsSearchPageProgramTest, WithTheOtherStylesEveryOfferedEntryLeadsToItsShownRow) {
    turnEverythingOn();
    chooseTheOtherStyles();
    startWithTheWindowOpen();
    ASSERT_NE(settingsView(), nullptr);
    EXPECT_GT(chooseEveryOfferedEntryOf(GetParam(), {QStringLiteral("dock.showSeparatorAfterLeadingWidgets")}), 0)
        << "page " << GetParam() << " offers nothing";
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsSearchPageProgramTest, ::testing::ValuesIn(kTabsWithEntries));

// A taskbar whose profile holds one application and nothing else still offers both separator
// rows in the search, as every dock with edge zones does.
TEST_F(SettingsSearchProgramTest, ATaskbarHoldingOneApplicationOffersTheSeparatorRows) {
    set(K::dockStyle(), varomint::DockStyle::taskbar);
    set(K::showDockEndTrash(), false);
    set(K::dockProfiles(), {profile("desk", {app("com.apple.mail", "Mail")})});
    set(K::activeProfileId(), QStringLiteral("desk"));
    startWithTheWindowOpen();
    ASSERT_NE(settingsView(), nullptr);
    for (const corvalle::SettingsSearchItem& item : varomint::SettingsSearchCatalog::allItems()) {
        if (item.id != u"dock.showSeparatorAfterLeadingWidgets" && item.id != u"dock.showSeparatorBeforeTrailingWidgets")
            continue;
        EXPECT_TRUE(searchFor(item)) << item.id.toStdString() << ": typing \"" << item.title.toStdString()
                                     << "\" does not find it";
    }
}

}  // namespace
