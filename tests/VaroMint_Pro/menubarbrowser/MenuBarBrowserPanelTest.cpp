#include "MenuBrowserFixture.h"

#include "Platform/input/Constants.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/menubar/BrowserMenuItemRow.h"
#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/ExpandedMenuIds.h"
#include "VaroMint_Pro/menubar/MenuBarBrowserPanel.h"
#include "VaroMint_Pro/menubar/MenuBrowserLoadingIndicator.h"
#include "VaroMint_Pro/menubar/MenuCommandRow.h"
#include "VaroMint_Pro/menubar/PinRevision.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelSection.h"
#include "VaroMint_Pro/menubar/MenuBarKeys.h"
#include "fixtures/TestPictures.h"
#include "support/KeyEvents.h"
#include "support/PointerEvents.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using namespace std::chrono_literals;
using varomint::MenuBarBrowserPanel;
using varomint::MenuBarItem;
using varomint::MenuBarSnapshot;
using Content = MenuBarBrowserPanel::Content;
namespace K = varomint::SettingsKeys;

MenuBarItem item(const char* title, QList<MenuBarItem> children = {}, bool enabled = true) {
    return {.id = QUuid::createUuid(), .title = QString::fromUtf8(title), .isEnabled = enabled, .children = std::move(children)};
}

// A menu tree for the search alone.
MenuBarSnapshot tree() {
    return {1, {},
            {item("File", {item("New Window"), item("Open Recent", {item("Clear Menu"), item("notes.txt")}, false)}),
             item("Edit", {item("Find", {item("Find…"), item("Find Next")}), item("Copy")}),
             item("Window", {item("Minimize"), item("Bring All to Front")})}};
}

QStringList named(const QList<MenuBarBrowserPanel::SearchResult>& results) {
    QStringList out;
    for (const auto& r : results) out << r.menuTitle + u'/' + r.item.title;
    return out;
}

TEST(MenuBarBrowserSearchTest, MatchesEveryLevelIgnoringCaseInMenuOrderUnderTheTopLevelTitle) {
    struct Case {
        const char* query;
        QStringList results;
    };
    const Case cases[] = {
        {"find", {"Edit/Find", "Edit/Find…", "Edit/Find Next"}},
        {"FIND N", {"Edit/Find Next"}},
        {"open", {"File/Open Recent"}},
        {"clear", {"File/Clear Menu"}},
        {" ", {"File/New Window", "File/Open Recent", "File/Clear Menu", "Edit/Find Next", "Window/Bring All to Front"}},
        {"edit", {}},
        {"zzz", {}},
        {"n ", {"File/Open Recent"}},
    };
    for (const Case& c : cases) {
        const auto results = MenuBarBrowserPanel::searchResults(tree(), QString::fromUtf8(c.query));
        EXPECT_EQ(named(results), c.results) << '"' << c.query << '"';
    }
    const auto twice = MenuBarBrowserPanel::searchResults(tree(), QStringLiteral("copy"));
    EXPECT_NE(twice.value(0).id, MenuBarBrowserPanel::searchResults(tree(), QStringLiteral("copy")).value(0).id)
        << "every search makes new result ids";
}

class MenuBarBrowserPanelTest : public MenuBrowserTest {
protected:
    std::unique_ptr<MenuBarBrowserPanel> open(bool show = true) {
        auto panel = std::make_unique<MenuBarBrowserPanel>(menubar_test::kSafari, safari(), &router, panels, 1,
                                                           [this] { ++dismissals; }, varomint::CommandRowStyle{}, service);
        panel->resize(320, 600);
        if (show) panel->show();
        return panel;
    }
    static QStringList headers(QWidget& root) {
        QStringList out;
        for (auto* section : root.findChildren<varomint::PanelSection*>())
            if (section->isVisibleTo(&root) && section->headerLabel())
                out << static_cast<QLabel*>(section->headerLabel())->text();
        return out;
    }
    static QStringList commandRows(QWidget& root) {
        QStringList out;
        for (auto* row : root.findChildren<varomint::MenuCommandRow*>())
            if (row->isVisibleTo(&root)) out << row->command().menuTitle + u'/' + row->command().item.title;
        return out;
    }
    static QStringList rowTitles(QWidget& root) {
        QStringList out;
        for (auto* row : root.findChildren<varomint::DrawerActionRow*>())
            if (row->isVisibleTo(&root)) out << row->options().title;
        return out;
    }
    static varomint::DrawerActionRow* rowTitled(QWidget& root, const QString& title) {
        for (auto* row : root.findChildren<varomint::DrawerActionRow*>())
            if (row->isVisibleTo(&root) && row->options().title == title) return row;
        return nullptr;
    }
    void cache() { service.storeSnapshot(snapshot(), menubar_test::kSafari); }
    void pin(const char* title, const char* menu) {
        varomint::MenuBarService::togglePin(QString::fromUtf8(title), QString::fromUtf8(menu), kSafariId);
    }
    void used(QList<varomint::CommandUsageEntry> entries) { set(K::menuBarCommandUsage(), {{kSafariId, entries}}); }
    static platform::KeyEvent key(std::uint16_t code, std::uint64_t flags = 0, std::uint32_t type = platform::kCGEventKeyDown) {
        return {type, code, flags, false};
    }

    varomint::KeyboardInputRouter router{sim.platform()};
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator panels{screenMemory};
    int dismissals = 0;
};

TEST_F(MenuBarBrowserPanelTest, AFreshSnapshotShowsAtOnceWithoutALoad) {
    cache();
    const auto panel = open();
    EXPECT_EQ(panel->content(), Content::home);
    EXPECT_FALSE(panel->isLoading());
    EXPECT_EQ(headers(*panel->contentView()), QStringList{"BROWSE"});
    EXPECT_EQ(rowTitles(*panel->contentView()), (QStringList{"Safari", "File", "View", "Window", "History"}));
}

TEST_F(MenuBarBrowserPanelTest, WithoutOneASmallIndicatorShowsUntilTheReadEnds) {
    const auto panel = open();
    EXPECT_EQ(panel->content(), Content::loading);
    EXPECT_TRUE(panel->isLoading());
    EXPECT_EQ(panel->contentView()->height(), MenuBarBrowserPanel::kLoadingHeight);
    EXPECT_NE(panel->contentView()->findChild<varomint::MenuBrowserLoadingIndicator*>(), nullptr);
    settle();
    EXPECT_EQ(panel->content(), Content::home);
    EXPECT_EQ(service.cachedSnapshot(menubar_test::kSafari), panel->snapshot()) << "the read went through the cache";
}

TEST_F(MenuBarBrowserPanelTest, AReadEndingAfterTheBrowserWentAwayChangesNothing) {
    const auto panel = open();
    panel->hide();
    EXPECT_FALSE(panel->isKeyHandlerRegistered());
    settle();
    EXPECT_EQ(panel->content(), Content::loading);
}

TEST_F(MenuBarBrowserPanelTest, TheHomeViewLeadsWithThePinnedElseTheMostUsedCommands) {
    struct Case {
        const char* name;
        QList<std::pair<const char*, const char*>> pins;
        QList<varomint::CommandUsageEntry> usage;
        QStringList headers;
        QStringList commands;
    };
    const Case cases[] = {
        {"two pinned", {{"Reload Page", "View"}, {"New Window", "File"}}, {{QStringLiteral("Close Tab"), QStringLiteral("File"), 5}},
         {"PINNED COMMANDS", "BROWSE"}, {"View/Reload Page", "File/New Window"}},
        {"none pinned",
         {},
         {{QStringLiteral("Close Tab"), QStringLiteral("File"), 1},
          {QStringLiteral("Reload Page"), QStringLiteral("View"), 9},
          {QStringLiteral("Level 3"), QStringLiteral("View"), 4},
          {QStringLiteral("New Window"), QStringLiteral("File"), 2}},
         {"RECENT COMMANDS", "BROWSE"},
         {"View/Reload Page", "View/Level 3", "File/New Window"}},
        {"a pin no longer in the menus", {{"Gone", "File"}}, {}, {"BROWSE"}, {}},
        {"neither", {}, {}, {"BROWSE"}, {}},
    };
    for (const Case& c : cases) {
        (void)varomint::Defaults::standard().set(K::menuBarPinnedCommands(), {});
        for (const auto& [title, menu] : c.pins) pin(title, menu);
        used(c.usage);
        cache();
        const auto panel = open();
        EXPECT_EQ(headers(*panel->contentView()), c.headers) << c.name;
        EXPECT_EQ(commandRows(*panel->contentView()), c.commands) << c.name;
    }
}

TEST_F(MenuBarBrowserPanelTest, UnpinningUnderPinnedCommandsTurnsThePinOffButKeepsTheRow) {
    pin("Reload Page", "View");
    pin("New Window", "File");
    cache();
    const auto panel = open();
    auto rows = panel->contentView()->findChildren<varomint::MenuCommandRow*>();
    ASSERT_EQ(rows.size(), 2);
    pointer::click(*rows[0]->pinButton());
    EXPECT_FALSE(varomint::MenuBarService::isPinned(QStringLiteral("Reload Page"), QStringLiteral("View"), kSafariId));
    EXPECT_FALSE(rows[0]->isPinned());
    EXPECT_TRUE(rows[1]->isPinned());
    EXPECT_EQ(commandRows(*panel->contentView()), (QStringList{"View/Reload Page", "File/New Window"}));
    EXPECT_EQ(panel->pinRevision().value(), 1);
}

TEST_F(MenuBarBrowserPanelTest, TypingInACategoryShowsResultsOverEveryMenuAndClearingReturnsToIt) {
    cache();
    const auto panel = open();
    pointer::click(*rowTitled(*panel->contentView(), QStringLiteral("File")));
    ASSERT_EQ(panel->content(), Content::category);
    EXPECT_EQ(panel->clearButton()->isVisibleTo(panel.get()), false);
    panel->searchField()->setText(QStringLiteral("level 2"));
    EXPECT_EQ(panel->content(), Content::search);
    EXPECT_EQ(headers(*panel->contentView()), QStringList{"RESULTS"});
    EXPECT_EQ(commandRows(*panel->contentView()), QStringList{"View/Level 2"});
    EXPECT_TRUE(panel->clearButton()->isVisibleTo(panel.get()));
    panel->searchField()->setText(QStringLiteral("nothing like it"));
    EXPECT_TRUE(headers(*panel->contentView()).isEmpty());
    ASSERT_NE(panel->contentView()->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(panel->contentView()->findChild<QLabel*>()->text(), QStringLiteral("No results"));
    pointer::click(*panel->clearButton());
    EXPECT_EQ(panel->content(), Content::category);
    EXPECT_EQ(panel->selectedCategory()->title, QStringLiteral("File"));
}

// A read cut short at its budget shows what it got and says that more is missing, in every view.
TEST_F(MenuBarBrowserPanelTest, AMenuBarReadOnlyInPartSaysSoAtHomeInAMenuAndInResults) {
    const QString said = QStringLiteral("Not all of this application's menus could be read: they are too large or it "
                                        "answered too slowly.");
    const auto texts = [](QWidget& root) {
        QStringList out;
        for (QLabel* label : root.findChildren<QLabel*>())
            if (label->isVisibleTo(&root)) out << label->text();
        return out;
    };
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "whole");
        MenuBarSnapshot read = snapshot();
        read.isCutShort = cutShort;
        service.storeSnapshot(read, menubar_test::kSafari);
        const auto panel = open();
        ASSERT_EQ(panel->content(), Content::home);
        EXPECT_EQ(texts(*panel->contentView()).contains(said), cutShort) << "home";
        pointer::click(*rowTitled(*panel->contentView(), QStringLiteral("File")));
        ASSERT_EQ(panel->content(), Content::category);
        EXPECT_EQ(texts(*panel->contentView()).contains(said), cutShort) << "a menu";
        for (const char* query : {"new", "nothing like it"}) {
            panel->searchField()->setText(QString::fromUtf8(query));
            ASSERT_EQ(panel->content(), Content::search);
            EXPECT_EQ(texts(*panel->contentView()).contains(said), cutShort) << query;
        }
        if (cutShort) {
            panel->searchField()->clear();
            varomint::test::keepPicture(*panel, QStringLiteral("menu-browser-cut-short"));
        }
    }
}

TEST_F(MenuBarBrowserPanelTest, ChoosingAMenuOrGoingBackClosesEveryOpenSubmenu) {
    cache();
    const auto panel = open();
    pointer::click(*rowTitled(*panel->contentView(), QStringLiteral("View")));
    pointer::click(*rowTitled(*panel->contentView(), QStringLiteral("Zoom")));
    EXPECT_FALSE(panel->expandedMenuIds().isEmpty());
    pointer::click(*rowTitled(*panel->contentView(), QStringLiteral("View")));  // the back row
    settle(100ms);
    EXPECT_EQ(panel->content(), Content::home);
    EXPECT_TRUE(panel->expandedMenuIds().isEmpty());
    pointer::click(*rowTitled(*panel->contentView(), QStringLiteral("View")));
    settle(100ms);
    EXPECT_TRUE(panel->expandedMenuIds().isEmpty());
    for (auto* row : panel->contentView()->findChildren<varomint::BrowserMenuItemRow*>())
        EXPECT_FALSE(row->isOpen()) << row->fields().item.title.toStdString();
}

TEST_F(MenuBarBrowserPanelTest, OnlyCommandKAloneAndEscapeAreTaken) {
    const std::uint64_t command = platform::kCGEventFlagMaskCommand;
    struct Case {
        const char* name;
        platform::KeyEvent event;
        bool consumed;
        bool focuses;
    };
    const Case cases[] = {
        {"command-K", key(40, command), true, true},
        {"command-K, device bits too", key(40, command | 0x8), true, true},
        {"command-shift-K", key(40, command | platform::kCGEventFlagMaskShift), false, false},
        {"command-K with caps lock", key(40, command | platform::kCGEventFlagMaskAlphaShift), false, false},
        {"command-K on the keypad flag", key(40, command | 0x200000), false, false},
        {"K alone", key(40), false, false},
        {"command-K going up", key(40, command, platform::kCGEventKeyUp), false, false},
        {"command-J", key(38, command), false, false},
        {"return", key(36), false, false},
        {"escape with option", key(53, platform::kCGEventFlagMaskAlternate), true, false},
    };
    for (const Case& c : cases) {
        cache();
        const auto panel = open();
        panel->searchField()->setText(QStringLiteral("x"));  // so Escape has something to clear
        EXPECT_EQ(panel->handleKeyEvent(c.event), c.consumed) << c.name;
        EXPECT_EQ(panel->window()->focusWidget() == panel->searchField(), c.focuses) << c.name;
    }
}

TEST_F(MenuBarBrowserPanelTest, EscapeGoesHomeBeforeItClearsTheText) {
    cache();
    const auto panel = open();
    pointer::click(*rowTitled(*panel->contentView(), QStringLiteral("File")));
    panel->searchField()->setText(QStringLiteral("new"));
    EXPECT_TRUE(panel->handleKeyEvent(key(MenuBarBrowserPanel::kEscapeKeyCode)));
    EXPECT_FALSE(panel->selectedCategory());
    EXPECT_EQ(panel->searchText(), QStringLiteral("new"));
    EXPECT_TRUE(panel->handleKeyEvent(key(MenuBarBrowserPanel::kEscapeKeyCode)));
    EXPECT_EQ(panel->searchText(), QString());
    EXPECT_EQ(dismissals, 0);
}

TEST_F(MenuBarBrowserPanelTest, TheKeyHandlerLivesWhileTheBrowserIsShownAheadOfEarlierPanels) {
    int earlier = 0;
    const auto below = router.registerHandler(varomint::KeyboardInputRouter::Priority::panel, true, [&](const auto&) {
        ++earlier;
        return true;
    });
    cache();
    const auto panel = open(false);
    EXPECT_FALSE(panel->isKeyHandlerRegistered());
    panel->show();
    ASSERT_TRUE(panel->isKeyHandlerRegistered());
    EXPECT_TRUE(router.dispatch(key(40, platform::kCGEventFlagMaskCommand)));
    EXPECT_EQ(earlier, 0) << "the browser took it first";
    EXPECT_TRUE(router.dispatch(key(38)));
    EXPECT_EQ(earlier, 1) << "a key it does not want goes on";
    panel->hide();
    EXPECT_FALSE(panel->isKeyHandlerRegistered());
}

TEST_F(MenuBarBrowserPanelTest, ReturnInTheFieldDoesNothing) {
    cache();
    const auto panel = open();
    panel->searchField()->setText(QStringLiteral("new window"));
    keyboard::press(*panel->searchField(), Qt::Key_Return, {}, QStringLiteral("\r"));
    settle(100ms);
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 0);
    EXPECT_EQ(dismissals, 0);
    EXPECT_EQ(panel->content(), Content::search);
}

TEST_F(MenuBarBrowserPanelTest, ADisabledSubmenuResultIsDimmedAndInert) {
    cache();
    const auto panel = open();
    panel->searchField()->setText(QStringLiteral("export"));
    const auto rows = panel->contentView()->findChildren<varomint::MenuCommandRow*>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0]->opacity(), varomint::MenuCommandRow::kDisabledOpacity);
    pointer::click(*rows[0]->row());
    EXPECT_EQ(dismissals, 0);
    EXPECT_TRUE(varomint::Defaults::standard().get(K::menuBarCommandUsage()).isEmpty());
}

TEST_F(MenuBarBrowserPanelTest, RunningAResultPressesCountsAndDismisses) {
    cache();
    const auto panel = open();
    panel->searchField()->setText(QStringLiteral("reload"));
    pointer::click(*panel->contentView()->findChildren<varomint::MenuCommandRow*>().value(0)->row());
    settle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 1);
    EXPECT_EQ(varomint::Defaults::standard().get(K::menuBarCommandUsage()).value(kSafariId),
              (QList<varomint::CommandUsageEntry>{{QStringLiteral("Reload Page"), QStringLiteral("View"), 1}}));
    EXPECT_EQ(dismissals, 1);
}

TEST_F(MenuBarBrowserPanelTest, InAnExcludedApplicationARunPressesNothingButCountsAndDismisses) {
    cache();  // read before the exclusion, as a prefetch may have
    exclude();
    const auto panel = open();
    ASSERT_EQ(panel->content(), Content::home);
    panel->searchField()->setText(QStringLiteral("reload"));
    pointer::click(*panel->contentView()->findChildren<varomint::MenuCommandRow*>().value(0)->row());
    settle();
    EXPECT_EQ(sim.journal().count(QStringLiteral("menu.pressed")), 0);
    EXPECT_EQ(varomint::Defaults::standard().get(K::menuBarCommandUsage()).value(kSafariId).value(0).count, 1);
    EXPECT_EQ(dismissals, 1);
}

}  // namespace
