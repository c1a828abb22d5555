// The menu command browser in the running program: opened from a dock application's actions
// panel on the simulated desktop, over Safari's menus.

#include "MenuBarProgramFixture.h"

#include "fixtures/TestPictures.h"

#include "Platform/sim/Journal.h"
#include "Platform/sim/SimAX.h"
#include "Platform/sim/SimInput.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanel.h"
#include "VaroMint_Pro/menubar/BrowserMenuItemRow.h"
#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/MenuBarBrowserPanel.h"
#include "VaroMint_Pro/panels/ChildPanelChevron.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "VaroMint_Pro/menubar/MenuBarKeys.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

using namespace std::chrono_literals;
using varomint::MenuBarBrowserPanel;
namespace K = varomint::SettingsKeys;

constexpr std::uint16_t kEscape = 53;
constexpr std::uint16_t kKeyK = 40;
constexpr std::uint16_t kCommandKey = 55;

class MenuBarBrowserProgramTest : public MenuBarProgramTest {
protected:
    MenuBarBrowserProgramTest() = default;
    explicit MenuBarBrowserProgramTest(const platform::sim::Scenario& desk) : MenuBarProgramTest(desk) {}

    varomint::AppActionsPanel* actionsPanel() {
        const auto panels = shown<varomint::AppActionsPanel>(panel().window());
        return panels.isEmpty() ? nullptr : panels.first();
    }
    // The browser on screen, if one is.
    static MenuBarBrowserPanel* browser() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<MenuBarBrowserPanel*>(w); b && b->isVisible()) return b;
        return nullptr;
    }
    bool browserShown() {
        varomint::AppActionsPanel* actions = actionsPanel();
        return actions && panel().isChildPanelVisible(actions->childPanelDepth()) && browser();
    }
    // Safari's actions panel, then its "Browse Commands" row, the pointer moving on into the
    // browser.
    MenuBarBrowserPanel* openBrowser() {
        varomint::AppStateIconView* safari = tile(kSafariId);
        if (!safari) return nullptr;
        openActionsPanel(*safari);
        varomint::DrawerActionRow* browse = rowTitled(panel().window(), QStringLiteral("Browse Commands"));
        if (!browse) return nullptr;
        click(*browse);
        if (MenuBarBrowserPanel* b = browser()) pointAt(*b);
        settle(300ms);
        return browser();
    }
    QStringList rowTitles(QWidget& root) {
        QStringList out;
        for (auto* row : shown<varomint::DrawerActionRow>(root)) out << row->options().title;
        return out;
    }
    QStringList resultTitles() {
        QStringList out;
        for (auto* row : shown<varomint::MenuCommandRow>(*browser()))
            out << row->command().menuTitle + u'/' + row->command().item.title;
        return out;
    }
    void type(const QString& text) {
        browser()->searchField()->setText(text);
        settle(100ms);
    }
    void press(std::uint16_t key) {
        sim.input().keyboard().key(key);
        settle(300ms);
    }
};

TEST_F(MenuBarBrowserProgramTest, BrowseCommandsOpensTheBrowserOnTheApplicationsMenusAndClosesItAgain) {
    start();
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr) << "the actions panel offers the browser and opens it";
    EXPECT_TRUE(browserShown());
    EXPECT_EQ(b->content(), MenuBarBrowserPanel::Content::home) << "the tile's read ahead is shown at once";
    EXPECT_EQ(rowTitles(*b->contentView()), (QStringList{"Safari", "File", "View", "Window", "History"}))
        << "the top-level menus, without the system's own entry and the empty-titled one";
    EXPECT_FALSE(b->searchField()->hasFocus()) << "the field waits for Command-K or a click";

    varomint::AppActionsPanel* actions = actionsPanel();
    ASSERT_NE(actions, nullptr);
    auto* chevron =
        qobject_cast<varomint::ChildPanelChevron*>(rowTitled(panel().window(), QStringLiteral("Browse Commands"))->trailing());
    ASSERT_NE(chevron, nullptr);
    EXPECT_DOUBLE_EQ(chevron->angle(), varomint::ChildPanelChevron::kOpenAngle) << "the row's chevron points down";

    click(*rowTitled(panel().window(), QStringLiteral("Browse Commands")));
    EXPECT_FALSE(panel().isChildPanelVisible(actions->childPanelDepth())) << "the row toggles the browser";
    EXPECT_TRUE(actionsPanelShown());
    EXPECT_DOUBLE_EQ(chevron->angle(), 0);
}

TEST_F(MenuBarBrowserProgramTest, TypingFiltersTheWholeTreeAndAResultRunsTheItemAndClosesThePanels) {
    start();
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    type(QStringLiteral("LEVEL"));
    EXPECT_EQ(resultTitles(), (QStringList{"View/Level 2", "View/Level 3", "View/Level 4"}))
        << "any case, every depth, each under its top-level menu";
    type(QStringLiteral("new"));
    ASSERT_EQ(resultTitles(), (QStringList{"File/New Window", "File/New Private Window"}));

    click(*shown<varomint::MenuCommandRow>(*b)[0]->row());
    ASSERT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 1);
    EXPECT_EQ(sim.journal().entries(QStringLiteral("menu.pressed"))[0].fields.value(QStringLiteral("title")).toString(),
              QStringLiteral("New Window"));
    EXPECT_EQ(get(K::menuBarCommandUsage()).value(kSafariId).value(0).count, 1);
    EXPECT_EQ(get(K::menuBarCommandUsage()).value(kSafariId).value(0).menuTitle, QStringLiteral("File"));
    EXPECT_FALSE(actionsPanelShown()) << "the actions panel closed, and its browser with it";
    EXPECT_EQ(browser(), nullptr);
}

TEST_F(MenuBarBrowserProgramTest, AnExcludedApplicationsBrowserKeepsItsLoadingIndicator) {
    set(K::accessibilityExcludedApps(), {kSafariId});
    start();
    // No read for an excluded application: the browser keeps loading.
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->content(), MenuBarBrowserPanel::Content::loading);
    settle(3s);
    EXPECT_EQ(b->content(), MenuBarBrowserPanel::Content::loading);
}

TEST_F(MenuBarBrowserProgramTest, WithTheDesktopsAccessibilityOffTheBrowserSaysSoAndHowToTurnItOn) {
    struct Case {
        platform::AccessibilityBusState bus;
        const char* said;
    };
    start();
    for (const Case& c : {Case{platform::AccessibilityBusState::off, "Accessibility is off"},
                          Case{platform::AccessibilityBusState::unavailable, "No accessibility bus"}}) {
        SCOPED_TRACE(c.said);
        sim.ax().setAccessibilityBusState(c.bus);
        MenuBarBrowserPanel* b = openBrowser();
        ASSERT_NE(b, nullptr);
        settle(3s);
        ASSERT_EQ(b->content(), MenuBarBrowserPanel::Content::accessibilityOff) << "no endless loading";
        QStringList texts;
        for (QLabel* label : b->contentView()->findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.contains(QString::fromLatin1(c.said))) << qPrintable(texts.join(u'|'));
        varomint::test::keepPicture(*b, QStringLiteral("menu-browser-") + QString::fromLatin1(c.said).replace(u' ', u'-'));
        closePanels();
    }
    // Turned on, the menus come.
    sim.ax().setAccessibilityBusState(platform::AccessibilityBusState::on);
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    settle();
    EXPECT_EQ(b->content(), MenuBarBrowserPanel::Content::home);
}

// Before the desktop has told its switch, the browser does not say it is off: it goes on loading
// and says so once the switch is known.
TEST_F(MenuBarBrowserProgramTest, TheBrowserWaitsForTheDesktopsSwitchBeforeSayingAccessibilityIsOff) {
    start();
    sim.ax().setAccessibilityBusState(platform::AccessibilityBusState::unknown);
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    settle(3s);
    EXPECT_EQ(b->content(), MenuBarBrowserPanel::Content::loading) << "nothing is said before the switch is known";
    sim.ax().setAccessibilityBusState(platform::AccessibilityBusState::off);
    settle();
    ASSERT_EQ(b->content(), MenuBarBrowserPanel::Content::accessibilityOff);
    QStringList texts;
    for (QLabel* label : b->contentView()->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Accessibility is off"))) << qPrintable(texts.join(u'|'));
}

TEST_F(MenuBarBrowserProgramTest, EscapeLeavesTheCategoryThenClearsTheTextThenClosesTheBrowser) {
    start();
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    click(*rowTitled(*b->contentView(), QStringLiteral("File")));
    ASSERT_EQ(b->content(), MenuBarBrowserPanel::Content::category);
    type(QStringLiteral("zoom"));
    EXPECT_EQ(resultTitles(), QStringList{"View/Zoom"}) << "results cover every menu, not the one browsed";

    press(kEscape);
    EXPECT_FALSE(b->selectedCategory()) << "back home first, the text kept";
    EXPECT_EQ(b->searchText(), QStringLiteral("zoom"));
    press(kEscape);
    EXPECT_EQ(b->searchText(), QString());
    EXPECT_EQ(b->content(), MenuBarBrowserPanel::Content::home);
    EXPECT_TRUE(browserShown());
    press(kEscape);
    EXPECT_FALSE(browserShown()) << "the third Escape closes the browser";
    ASSERT_TRUE(actionsPanelShown()) << "but not the actions panel below it";
    // The pointer rested in the browser; it comes back to the actions panel, which stays.
    sim.input().moveTo(panel().frame().center());
    QPointer<varomint::ChildPanelChevron> chevron =
        qobject_cast<varomint::ChildPanelChevron*>(rowTitled(panel().window(), QStringLiteral("Browse Commands"))->trailing());
    ASSERT_FALSE(chevron.isNull());
    settle(500ms);
    ASSERT_FALSE(chevron.isNull()) << "the same row, the panel kept";
    EXPECT_DOUBLE_EQ(chevron->angle(), 0) << "the row's chevron turns back";
}

TEST_F(MenuBarBrowserProgramTest, CommandKFocusesTheSearchFieldAndOtherKsPassOn) {
    start();
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    // The footer names the key as the keyboard's caps read.
    QStringList labels;
    for (const QLabel* label : b->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Super+K"))) << labels.join(u" | ").toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Search")));
    press(kKeyK);
    EXPECT_FALSE(b->searchField()->hasFocus()) << "K alone";
    sim.input().keyboard().pressModifier(kCommandKey);
    press(kKeyK);
    sim.input().keyboard().releaseModifier(kCommandKey);
    settle(100ms);
    EXPECT_EQ(b->window()->focusWidget(), b->searchField());
    EXPECT_TRUE(browserShown());
}

// Safari's "Show All History" is Y without Command: the actions panel runs it on a bare Y.
TEST_F(MenuBarBrowserProgramTest, TypingIntoTheFieldRunsNoBareKeyShortcutOfTheApplication) {
    constexpr std::uint16_t kKeyY = 16;
    start();
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    sim.input().keyboard().pressModifier(kCommandKey);
    press(kKeyK);
    sim.input().keyboard().releaseModifier(kCommandKey);
    ASSERT_TRUE(b->searchField()->hasFocus());
    press(kKeyY);
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 0) << "the Y is search text";
    EXPECT_TRUE(browserShown());

    b->searchField()->clearFocus();
    press(kKeyY);
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 1) << "outside the field the shortcut works";
}

TEST_F(MenuBarBrowserProgramTest, APinFromABrowserRowShowsInTheActionsPanelAfterReopening) {
    start();
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    click(*rowTitled(*b->contentView(), QStringLiteral("View")));
    ASSERT_TRUE(browserShown());
    // Zoom > Level 2 > Level 3 > Level 4 > Level 5: pinned three levels down.
    auto rowOf = [&](const QString& title) -> varomint::BrowserMenuItemRow* {
        if (!browser()) return nullptr;
        for (auto* row : shown<varomint::BrowserMenuItemRow>(*browser()))
            if (row->fields().item.title == title) return row;
        return nullptr;
    };
    for (const char* submenu : {"Zoom", "Level 2", "Level 3"}) {
        varomint::BrowserMenuItemRow* row = rowOf(QString::fromLatin1(submenu));
        ASSERT_NE(row, nullptr) << submenu;
        click(*row->row());
        ASSERT_TRUE(browserShown()) << submenu;
    }
    varomint::BrowserMenuItemRow* level4 = rowOf(QStringLiteral("Level 4"));
    ASSERT_NE(level4, nullptr) << "depth 3, the deepest level read";
    EXPECT_FALSE(level4->isSubmenu());
    const auto indent = [&](varomint::BrowserMenuItemRow* row) { return row->row()->mapTo(browser(), QPoint(0, 0)).x(); };
    EXPECT_EQ(indent(level4) - indent(rowOf(QStringLiteral("Zoom"))), 3 * varomint::BrowserMenuItemRow::kChildIndent);
    click(*level4->pinButton());
    EXPECT_TRUE(level4->pinButton()->isPinned()) << "the pin turns at once";
    EXPECT_TRUE(browserShown()) << "pinning keeps the panels open";
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 0);
    EXPECT_TRUE(menuBar().isPinned(QStringLiteral("Level 4"), QStringLiteral("View"), kSafariId))
        << "stored under its top-level menu";

    closePanels();
    openActionsPanel(*tile(kSafariId));
    EXPECT_EQ(actionsPanelCommands(), QStringList{"View/Level 4"});
}

// Clicking a pin in the actions panel toggles it and the panel stays open under the pointer.
TEST_F(MenuBarBrowserProgramTest, APinInTheActionsPanelTogglesAndThePanelStaysOpen) {
    set(K::menuBarCommandUsage(), {{kSafariId, {{QStringLiteral("New Window"), QStringLiteral("File"), 2}}}});
    start();
    openActionsPanel(*tile(kSafariId));
    auto rows = shown<varomint::MenuCommandRow>(panel().window());
    ASSERT_EQ(rows.size(), 1);
    click(*rows[0]->pinButton());
    EXPECT_TRUE(menuBar().isPinned(QStringLiteral("New Window"), QStringLiteral("File"), kSafariId));
    settle(2s);
    ASSERT_TRUE(actionsPanelShown());
    rows = shown<varomint::MenuCommandRow>(panel().window());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0]->isPinned()) << "drawn again with its pin";
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 0) << "the pin does not run the command";
}

// Safari's menu bar holds more items than one read takes.
class OversizedMenuBarProgramTest : public MenuBarBrowserProgramTest {
protected:
    OversizedMenuBarProgramTest() : MenuBarBrowserProgramTest(desk()) {}

    static platform::sim::Scenario desk() {
        QJsonArray items;
        for (int i = 1; i <= varomint::MenuBarService::kMaxItems; ++i)
            items.append(QJsonObject{{"title", QStringLiteral("Item %1").arg(i)}});
        platform::sim::Scenario scenario = menubar_test::withMenus(deskScenario());
        for (platform::sim::ApplicationState& app : scenario.applications)
            if (app.pid == menubar_test::kSafari)
                app.menus = menubar_test::scenarioMenus(
                    {QJsonObject{{"title", "Apple"}}, QJsonObject{{"title", "Library"}, {"items", items}}});
        return scenario;
    }
    static qsizetype itemCount(const QList<varomint::MenuBarItem>& items) {
        qsizetype count = items.size();
        for (const varomint::MenuBarItem& item : items) count += itemCount(item.children);
        return count;
    }
    QStringList texts() {
        QStringList out;
        for (QLabel* label : browser()->contentView()->findChildren<QLabel*>())
            if (label->isVisibleTo(browser())) out << label->text();
        return out;
    }
};

TEST_F(OversizedMenuBarProgramTest, TheBrowserShowsWhatWasReadSaysTheRestIsMissingAndRunsItsCommands) {
    const QString said = QStringLiteral("Not all of this application's menus could be read: they are too large or it "
                                        "answered too slowly.");
    start();
    MenuBarBrowserPanel* b = openBrowser();
    ASSERT_NE(b, nullptr);
    settle();
    ASSERT_EQ(b->content(), MenuBarBrowserPanel::Content::home);
    EXPECT_EQ(rowTitles(*b->contentView()), QStringList{"Library"});
    ASSERT_TRUE(b->snapshot());
    EXPECT_LE(itemCount(b->snapshot()->topLevelMenus), varomint::MenuBarService::kMaxItems);
    EXPECT_TRUE(texts().contains(said)) << qPrintable(texts().join(u'|'));
    varomint::test::keepPicture(*b, QStringLiteral("menu-browser-cut-short-home"));

    type(QStringLiteral("item 4321"));
    EXPECT_EQ(resultTitles(), QStringList{"Library/Item 4321"}) << "what was read is searched";
    EXPECT_TRUE(texts().contains(said));
    click(*shown<varomint::MenuCommandRow>(*b)[0]->row());
    ASSERT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 1);
    EXPECT_EQ(sim.journal().entries(QStringLiteral("menu.pressed"))[0].fields.value(QStringLiteral("title")).toString(),
              QStringLiteral("Item 4321"));
}

}  // namespace
