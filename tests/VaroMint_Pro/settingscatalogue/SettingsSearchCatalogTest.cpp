#include "Platform/defaults/InMemoryDefaultsDomain.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimLocalizer.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/search/SearchRows.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace settingscatalogue_test {
namespace {

using corvalle::SettingsSearchItem;
using varomint::SettingsSearchCatalog;

const SettingsSearchItem& itemWithID(const QString& id) {
    const QList<SettingsSearchItem>& all = SettingsSearchCatalog::allItems();
    const auto it = std::ranges::find(all, id, &SettingsSearchItem::id);
    if (it == all.end()) {
        ADD_FAILURE() << "no entry " << id.toStdString();
        static const SettingsSearchItem none;
        return none;
    }
    return *it;
}

QMap<int, int> rowsPerTab(const QList<SettingsSearchItem>& list) {
    QMap<int, int> out;
    for (const SettingsSearchItem& item : list) ++out[item.tab];
    return out;
}

TEST(SettingsSearchCatalogTest, TheCatalogueJoinsItsNinePageListsInPageOrderWithEveryIdOnce) {
    platform::test::SimScope sim;
    struct List {
        const char* name;
        const QList<SettingsSearchItem>& items;
        qsizetype rows;
        QMap<int, int> tabs;
    };
    const QList<List> lists = {
        {"general", SettingsSearchCatalog::generalItems(), 24, {{4, 23}, {5, 1}}},
        {"dock", SettingsSearchCatalog::dockItems(), 31, {{0, 31}}},
        {"widgets", SettingsSearchCatalog::widgetsItems(), 23, {{1, 11}, {5, 9}, {12, 2}, {13, 1}}},
        {"controlCenter", SettingsSearchCatalog::controlCenterItems(), 6, {{2, 6}}},
        {"fileTray", SettingsSearchCatalog::fileTrayItems(), 18, {{3, 18}}},
        {"appearance", SettingsSearchCatalog::appearanceItems(), 57, {{4, 4}, {5, 53}}},
        {"interactions", SettingsSearchCatalog::interactionsItems(), 46, {{5, 5}, {7, 25}, {8, 16}}},
        {"previews", SettingsSearchCatalog::previewsItems(), 160, {{6, 67}, {7, 7}, {8, 2}, {10, 48}, {11, 8}, {15, 28}}},
        {"about", SettingsSearchCatalog::aboutItems(), 10, {{9, 10}}},
    };
    QList<SettingsSearchItem> joined;
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        EXPECT_EQ(list.items.size(), list.rows);
        EXPECT_EQ(rowsPerTab(list.items), list.tabs);
        joined += list.items;
    }
    const QList<SettingsSearchItem>& all = SettingsSearchCatalog::allItems();
    EXPECT_EQ(all.size(), 375);
    EXPECT_EQ(all, joined);
    EXPECT_EQ(all.front().id, "general.launchOnLogin");
    EXPECT_EQ(all.back().id, "about.markSettingsSeen");
    EXPECT_EQ(&SettingsSearchCatalog::allItems(), &all) << "built once and shared";

    QSet<QString> ids;
    for (const SettingsSearchItem& item : all) {
        SCOPED_TRACE(item.id.toStdString());
        EXPECT_FALSE(ids.contains(item.id)) << "repeated";
        ids.insert(item.id);
        EXPECT_TRUE(item.id.contains('.'));
        EXPECT_FALSE(item.title.isEmpty());
        EXPECT_FALSE(item.description.isEmpty());
        ASSERT_TRUE(item.section && item.icon);
        EXPECT_FALSE(item.section->isEmpty());
        EXPECT_FALSE(item.icon->isEmpty());
        EXPECT_EQ(item.priority, item.id == "appearance.iconSize" ? 5 : 0);
        EXPECT_FALSE(item.keywords.isEmpty());
        for (const QString& keyword : item.keywords)
            if (keyword != "AltGr") {
                EXPECT_EQ(keyword, keyword.toLower());
            }
    }
}

// A row's tab and section are its own, never its id's prefix or its neighbours'.
TEST(SettingsSearchCatalogTest, RowsOpenTheTabOfThePageThatHoldsThem) {
    platform::test::SimScope sim;
    struct Row {
        const char* id;
        int tab;
        const char* section;
    };
    for (const Row& row : std::initializer_list<Row>{
             {"appearance.settingsIconInDock", 5, "Style"},
             {"general.position", 4, "Position & Display"},
             {"dock.customIconScale", 0, "Items"},
             {"about.legal", 9, "About"},
             {"widgets.trashIcon", 1, "Widget Stacks"},
             {"appearance.widgetCardColor", 5, "Widgets"},
             {"widgets.marketplaceFilter", 12, "Marketplace"},
             {"widgets.installed", 13, "Installed"},
             {"shelf.overview", 3, "Shelf"},
             {"openApps.alignment", 3, "Open Apps"},
             {"appearance.anchorPosition", 4, "Position & Display"},
             {"appearance.screenMargin", 4, "Position & Display"},
             {"appearance.liquidCrest", 5, "Magnification"},
             {"folders.clickShowsContents", 5, "Folders"},
             {"interactions.hideActiveWindow", 8, "Window Actions"},
             {"interactions.panelDismissDelay", 7, "Gestures"},
             {"interactions.hoverToActivate", 7, "Gestures"},
             {"interactions.windowSwitcherSearchTriggerKey", 8, "Window Switching"},
             {"interactions.glanceCycleKey", 8, "Window Switching"},
             {"previews.previewWidth", 11, "Shared"},
             {"previews.windowSwitcherCenterMouseInFocusedWindow", 10, "Alt Tab Window Switcher"},
             {"previews.centerMouseInFocusedWindow", 6, "Dock Previews"},
             {"previews.enableFillTopLeftQuarterButton", 6, "Window Controls"},
             {"previews.windowSwitcherPillStyle.glance", 15, "Glance"},
         }) {
        SCOPED_TRACE(row.id);
        const SettingsSearchItem& item = itemWithID(row.id);
        EXPECT_EQ(item.tab, row.tab);
        EXPECT_EQ(item.section, row.section);
    }
}

TEST(SettingsSearchCatalogTest, WindowControlRowsAreMadeFromTheActionsInDeclarationOrder) {
    platform::test::SimScope sim;
    const QList<SettingsSearchItem>& previews = SettingsSearchCatalog::previewsItems();
    ASSERT_EQ(previews.size(), 160);
    EXPECT_EQ(previews[71].id, "previews.buttonVisibility");
    EXPECT_EQ(previews[72].id, "previews.enableFocusButton");
    EXPECT_EQ(previews[95].id, "previews.enableFillBottomRightQuarterButton");
    EXPECT_EQ(previews[96].id, "previews.enabledActions");

    const SettingsSearchItem quarter = SettingsSearchCatalog::windowControlItem(varomint::PreviewAction::fillTopLeftQuarter);
    EXPECT_EQ(previews[92], quarter);
    EXPECT_EQ(quarter.id, "previews.enableFillTopLeftQuarterButton");
    EXPECT_EQ(quarter.title, "Top Left Quarter");
    EXPECT_EQ(quarter.description, "Show this action on window previews");
    EXPECT_EQ(quarter.icon, "rectangle.inset.topleft.filled");
    EXPECT_EQ(quarter.keywords, (QStringList{"tile", "top", "left", "quarter", "window", "action", "control", "preview"}));

    using varomint::PreviewAction;
    const QList<PreviewAction> all = {PreviewAction::close, PreviewAction::focus};
    EXPECT_TRUE(SettingsSearchCatalog::isWindowControlItemID("previews.enableFocusButton", all));
    EXPECT_FALSE(SettingsSearchCatalog::isWindowControlItemID("previews.enablefocusButton", all));
    EXPECT_FALSE(SettingsSearchCatalog::isWindowControlItemID("previews.enableFocusButton", {}));
    EXPECT_FALSE(SettingsSearchCatalog::isWindowControlItemID("previews.enableWindowPreviews", all));
    EXPECT_FALSE(SettingsSearchCatalog::isWindowControlItemID("previews.enableMinimizeButton", all));
}

TEST(SettingsSearchCatalogTest, TheSwitcherRowsNameTheSwitcherThroughItsSharedName) {
    platform::test::SimScope sim;
    EXPECT_EQ(itemWithID("previews.altTabWindowSwitcher").description,
              "Use the Alt Tab Window Switcher to open window previews from the keyboard");
    EXPECT_EQ(itemWithID("previews.windowSwitcherSort").description, "Order windows in the Alt Tab Window Switcher");
    EXPECT_EQ(itemWithID("interactions.altTabWindowSwitcherShortcut").title, "Alt Tab Window Switcher");
    EXPECT_EQ(itemWithID("interactions.currentAppAltTabWindowSwitcherShortcut").title, "Current App Alt-Tab");
}

// Texts are looked up once, by their English text and the translator comment of their use; a
// row's own comments replace the usual ones, and keywords are never translated.
TEST(SearchRowsTest, TitlesDescriptionsAndSectionsAreLookedUpWithTheirCommentsAndKeywordsAreKept) {
    platform::test::SimScope sim;
    sim.localizer().setTranslation("Show Trash", "Papierkorb zeigen", "Settings search title");
    sim.localizer().setTranslation("Show the Trash", "Den Papierkorb zeigen", "Settings search description");
    sim.localizer().setTranslation("Content", "Inhalt", "Settings search section");
    sim.localizer().setTranslation("Content", "Falsch", "Settings section for keyboard shortcut recorders");
    sim.localizer().setTranslation("Toggle", "Umschalten", "Own title comment");

    const QList<SettingsSearchItem> items = varomint::search::localizedItems({
        {"dock.showDockEndTrash", "Show Trash", "Show the Trash", {"trash", "bin"}, 0, "Content", "trash"},
        {"dock.other", "Toggle", "Show the Trash", {"trash"}, 8, "Content", "eye", 0, "Own title comment"},
        {.id = "dock.named", .title = "Show Trash", .description = "x", .keywords = {"k"}, .tab = 1,
         .section = "Content", .icon = "i", .localizedTitle = QString("Given")},
    });
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], (SettingsSearchItem{"dock.showDockEndTrash", "Papierkorb zeigen", "Den Papierkorb zeigen",
                                            {"trash", "bin"}, 0, QString("Inhalt"), QString("trash"), 0}));
    EXPECT_EQ(items[1].title, "Umschalten");
    EXPECT_EQ(items[1].section, "Inhalt");
    EXPECT_EQ(items[2].title, "Given");
}

TEST(SettingsSearchCatalogTest, ALaterLanguageChangeLeavesTheBuiltListAlone) {
    platform::test::SimScope sim;
    const QList<SettingsSearchItem> before = SettingsSearchCatalog::allItems();
    sim.localizer().setTranslation("Launch on Login", "Beim Anmelden starten");
    EXPECT_EQ(SettingsSearchCatalog::allItems(), before);
}

}  // namespace
}  // namespace settingscatalogue_test
