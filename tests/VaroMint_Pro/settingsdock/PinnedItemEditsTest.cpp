#include "fixtures/DebugLogLines.h"
#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/FakeAppActions.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dockmodel/CustomIconManager.h"
#include "VaroMint_Pro/dockmodel/DockItemApps.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsLog.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace settingsdock_test {
namespace {

using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockSettingsPage;
using varomint::PinnedItemEdits;
using Items = QList<DockItem>;
using Location = DockConfiguration::AppKeyLocation;

DockItem app(const QString& bundle, const QString& name = {}, std::optional<QString> icon = std::nullopt) {
    return DockItem::App{.bundleIdentifier = bundle, .name = name.isEmpty() ? bundle : name, .customIconPath = icon};
}
// Known by name only; the path keeps ids apart where names are alike.
DockItem namedApp(const QString& name, const QString& path) {
    return DockItem::App{.bundleIdentifier = {}, .name = name, .applicationPath = path};
}
DockItem folder(const QString& path) { return DockItem::Folder{.path = path, .name = path.section('/', -1)}; }
DockItem file(const QString& path) { return DockItem::File{.path = path, .name = path.section('/', -1)}; }
DockItem link(const QString& url) { return DockItem::Url{.urlString = url, .name = url}; }
DockItem group(const QString& id, Items members, const QString& name = QStringLiteral("Team"),
               std::optional<QString> icon = std::nullopt) {
    return DockItem::AppGroup{.id = id, .name = name, .items = std::move(members), .customIconPath = icon};
}

const DockItem L = DockItem::ZoneBoundary{varomint::DockZoneEdge::leading};
const DockItem T = DockItem::ZoneBoundary{varomint::DockZoneEdge::trailing};
const DockItem A = app("com.a");
const DockItem B = app("com.b");
const DockItem C = app("com.c");
const DockItem D = app("com.d");
const DockItem F = folder("/home/me/Work");
const DockItem W = DockItem::WidgetStackReference{"w1"};
const DockItem S = DockItem::Separator{"s1"};

// The store's changes, counted while it lives.
struct WriteCount {
    explicit WriteCount(varomint::DockProfileManager& store)
        : connection(QObject::connect(&store, &varomint::DockProfileManager::profilesChanged, [this] { ++count; })) {}
    ~WriteCount() { QObject::disconnect(connection); }
    WriteCount(const WriteCount&) = delete;
    WriteCount& operator=(const WriteCount&) = delete;
    int count = 0;
    QMetaObject::Connection connection;
};

// A page editing profile "p" with the debug log on, so every edit's line can be read back.
class PinnedItemEditsTest : public ::testing::Test {
protected:
    ~PinnedItemEditsTest() override {
        page.reset();
        actions.service.reset();
        actions.windowLibrary.reset();
    }

    varomint::DockProfileManager& store() { return dockProfiles(); }
    void settle() { sim.exec().runUntilIdle(); }

    // Profile "p", holding `items`, selected on a new page.
    PinnedItemEdits start(const Items& items) {
        const QString id = store().profileEdits().createProfile(QStringLiteral("P"), {items}).id;
        page = std::make_unique<DockSettingsPage>(nullptr, dockProfiles(), dockProfiles.screenMemory());
        page->setSelectedProfileId(id);
        profileId = id;
        return PinnedItemEdits(*page);
    }
    // As stored: read back from the settings, not from the store's memory.
    Items stored() {
        store().reloadProfiles();
        for (const varomint::DockProfile& p : store().profiles())
            if (p.id == profileId) return p.configuration.pinnedItems;
        ADD_FAILURE() << "profile gone";
        return {};
    }
    // The "[DockSettings]" lines since the fixture started, without their time stamps.
    QStringList editLines() { return log.linesFrom(QStringLiteral("[DockSettings]")); }
    std::optional<QString> selected() const { return page->selectedItemId(); }
    QString writeIcon(const QString& name) {
        const QString folderPath = varomint::CustomIconManager::customIconsDirectory();
        QDir().mkpath(folderPath);
        const QString path = folderPath + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("icon");
        return path;
    }

    platform::test::SimScope sim;
    varomint::test::ProfilesOnFirstUse dockProfiles;
    varomint::test::DebugLogLines log{sim};
    varomint::test::FakeAppActions actions;
    std::unique_ptr<DockSettingsPage> page;
    QString profileId;
};

TEST_F(PinnedItemEditsTest, AppendingAddsWhatIsNewAtTheEndOfTheCentre) {
    const DockItem grouped = group("G", {C});
    const DockItem sameAsA = app("com.a", "Another name");
    const struct {
        const char* name;
        Items pinned;
        Items additions;
        Items expected;
    } rows[] = {
        {"nothing chosen", {A, L, B}, {}, {A, L, B}},
        {"all at the top level already or of kinds not added",
         {A, F, grouped},
         {sameAsA, F, group("G", {D}), S, W, DockItem::Spacer{"x"}, L, T, DockItem::RunningAppsAnchor{},
          DockItem::HandoffAnchor{}},
         {A, F, grouped}},
        {"an app only inside a group counts as new", {grouped}, {C}, {grouped, C}},
        {"a bundle identifier twice in one call", {A}, {B, app("com.b", "Second")}, {A, B}},
        {"names alike once sanitised", {},
         {namedApp("Notes", "/opt/Notes"), namedApp(QStringLiteral("Notes\u200B "), "/usr/Notes")},
         {namedApp("Notes", "/opt/Notes")}},
        {"one item twice in one call", {}, {F, link("https://x.org"), F}, {F, link("https://x.org")}},
        {"before the trailing marker", {A, L, B, T, C}, {D, F}, {A, L, B, D, F, T, C}},
        {"a leading marker with nothing before it goes", {L, A}, {B}, {A, B}},
        {"a trailing marker with nothing after it goes", {A, T}, {B}, {A, B}},
        {"files, links and new groups are added", {A}, {file("/tmp/x.txt"), link("mailto:a@b"), group("H", {B})},
         {A, file("/tmp/x.txt"), link("mailto:a@b"), group("H", {B})}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const qsizetype linesAtStart = editLines().size();
        PinnedItemEdits edits = start(row.pinned);
        const WriteCount writes(store());
        edits.appendPinnedItems(row.additions);
        EXPECT_EQ(stored(), row.expected);
        const bool changed = row.expected != row.pinned;
        EXPECT_EQ(editLines().size() - linesAtStart, changed ? 1 : 0);
        if (!changed) {
            EXPECT_EQ(writes.count, 0) << "a no-op writes nothing";
        }
    }
}

TEST_F(PinnedItemEditsTest, AppendLogsTheAdditionsAndTheWholeNewList) {
    PinnedItemEdits edits = start({A, L, group("G", {app("c"), app("a")}, "Team"), T, W});
    edits.appendPinnedItems({A, B, F});
    EXPECT_EQ(editLines(), QStringList{"[DockSettings] appendPinnedItems - additions=app(com.b) | Folder(folder:/home/me/Work) "
                                       "result=app(com.a) | Leading Edge(zoneBoundary:leading) | "
                                       "group(id:appGroup:G,name:Team,keys:[a,c]) | app(com.b) | "
                                       "Folder(folder:/home/me/Work) | Trailing Edge(zoneBoundary:trailing) | "
                                       "Widget Stack(widgetStack:w1)"});
}

TEST(DockSettingsLogTest, DescriptionsNameAppsByKeyAndGroupsByTheirSortedDirectKeys) {
    platform::test::SimScope sim;
    using varomint::dockSettingsLog::describeItem;
    const struct {
        DockItem item;
        QString text;
    } rows[] = {
        {group("G", {app("c"), app("a"), app("b"), F}, "Mine"), "group(id:appGroup:G,name:Mine,keys:[a,b,c])"},
        {group("E", {F, group("N", {A})}, "Empty"), "group(id:appGroup:E,name:Empty,keys:[])"},
        {namedApp(QStringLiteral(" Notes\u200B"), "/opt/Notes"), "app(Notes)"},
        {F, "Folder(folder:/home/me/Work)"},
        {W, "Widget Stack(widgetStack:w1)"},
        {DockItem::RunningAppsAnchor{}, "Running Apps(runningAppsAnchor)"},
    };
    for (const auto& row : rows) EXPECT_EQ(describeItem(row.item), row.text);
    EXPECT_EQ(varomint::dockSettingsLog::describeItems({}), QString());
    EXPECT_EQ(varomint::dockSettingsLog::describeItems({A, B}), "app(com.a) | app(com.b)");
    EXPECT_EQ(varomint::dockSettingsLog::describeKeys({"b", "a", "C"}), R"(["C", "a", "b"])");
    EXPECT_EQ(varomint::dockSettingsLog::describeKeys({}), "[]");
}

TEST(DockItemAppsTest, AppItemsFlattenGroupsAndUniqueKeepsTheFirstOfAKey) {
    const DockItem nested = group("G", {A, F, group("N", {B, C}), app("com.a", "Again")});
    EXPECT_EQ(varomint::appItems(nested), (Items{A, B, C, app("com.a", "Again")}));
    EXPECT_EQ(varomint::appItems(A), Items{A});
    EXPECT_TRUE(varomint::appItems(F).isEmpty());
    EXPECT_TRUE(varomint::appItems(group("E", {})).isEmpty());
    EXPECT_EQ(varomint::uniqueAppItems({F, B, app("com.b", "Second"), A, W, B}), (Items{B, A}));
}

TEST_F(PinnedItemEditsTest, TheListShownLeavesOutTheBoundariesOnly) {
    PinnedItemEdits edits = start({W, L, A, S, DockItem::RunningAppsAnchor{}, T, F});
    EXPECT_EQ(edits.listedPinnedItems(), (Items{W, A, S, DockItem::RunningAppsAnchor{}, F}));
}

TEST_F(PinnedItemEditsTest, MovingInTheShownListMovesInThePinnedListAcrossZones) {
    const DockItem Z = folder("/z");
    const DockItem sameF = DockItem::Folder{.path = "/home/me/Work", .name = "Copy"};
    // Shown: W A B Z (offsets 0..3).
    const Items pinned{W, L, A, B, T, Z};
    const struct {
        const char* name;
        Items pinned;
        QList<qsizetype> sources;
        qsizetype destination;
        Items expected;
    } rows[] = {
        {"onto the first centre item stays inside the centre", pinned, {0}, 1, {L, W, A, B, T, Z}},
        {"a trailing item before a centre one", pinned, {3}, 1, {W, L, Z, A, B, T}},
        {"dropped at the end goes after the last trailing item", pinned, {1}, 4, {W, L, B, T, Z, A}},
        {"a destination past the end is the end", pinned, {1}, 40, {W, L, B, T, Z, A}},
        {"a negative destination is the end too", pinned, {0}, -1, {L, A, B, T, Z, W}},
        {"several keep their order, given in any order", pinned, {3, 0}, 2, {L, A, W, Z, B, T}},
        {"onto itself changes nothing", pinned, {2}, 2, pinned},
        {"offsets outside are ignored", pinned, {-1, 4, 9}, 0, pinned},
        {"only the ones inside move", pinned, {9, 2}, 0, {B, W, L, A, T, Z}},
        {"copies of one id move together", {A, F, B, sameF}, {1}, 0, {F, sameF, A, B}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PinnedItemEdits edits = start(row.pinned);
        edits.movePinnedItems(row.sources, row.destination);
        EXPECT_EQ(stored(), row.expected);
    }
    EXPECT_TRUE(editLines().isEmpty()) << "moves are not logged";
}

TEST_F(PinnedItemEditsTest, AnAppIsLocatedWhereItFirstStands) {
    PinnedItemEdits edits = start({group("G", {A, B}, "Work"), B, C, group("H", {C}, "Later")});
    EXPECT_EQ(edits.appKeyLocation("com.a"), (Location{Location::Kind::group, "G", "Work"}));
    EXPECT_EQ(edits.appKeyLocation("com.b"), (Location{Location::Kind::group, "G", "Work"}));
    EXPECT_EQ(edits.appKeyLocation("com.c"), Location{Location::Kind::topLevel});
    EXPECT_EQ(edits.appKeyLocation("com.d"), Location{});
    EXPECT_EQ(edits.appKeyLocation("com.A"), Location{}) << "keys compare exactly";
}

TEST_F(PinnedItemEditsTest, MakingAGroupFillsTheFirstGroupHoldingAChosenAppElseMakesANewOne) {
    const struct {
        const char* name;
        Items pinned;
        Items chosen;
        Items expected;  // empty: a new group was made
        std::optional<QString> selection;
    } rows[] = {
        {"the other app joins the group after its members", {group("G", {C, A}), B}, {B, A},
         {group("G", {C, A, B}), B}, "appGroup:G"},
        {"only the first of two groups holding one", {group("G", {C}), group("H", {D})}, {D, C, B},
         {group("G", {C, D, B}), group("H", {D})}, "appGroup:G"},
        {"the receiving group keeps name and icon and drops what is no app",
         {group("G", {F, group("N", {A, B}), C}, "Name", "/icons/g.png")}, {C, D},
         {group("G", {A, B, C, D}, "Name", "/icons/g.png")}, "appGroup:G"},
        {"a group without apps shares no key", {group("E", {F}), A}, {B}, {}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PinnedItemEdits edits = start(row.pinned);
        edits.addAppGroup(row.chosen);
        if (!row.expected.isEmpty()) {
            EXPECT_EQ(stored(), row.expected);
            EXPECT_EQ(selected(), row.selection);
        } else {
            ASSERT_EQ(stored().size(), row.pinned.size() + 1);
            EXPECT_TRUE(stored().last().is<DockItem::AppGroup>());
        }
    }
}

TEST_F(PinnedItemEditsTest, ANewGroupIsNamedAppGroupAndEndsTheCentre) {
    const DockItem existing = group("G", {}, "App Group");
    PinnedItemEdits edits = start({W, L, existing, F, T, D});
    edits.addAppGroup({A, folder("/x"), group("N", {B, A, group("M", {C})})});
    const Items after = stored();
    ASSERT_EQ(after.size(), 7);
    EXPECT_EQ(after.mid(0, 4), (Items{W, L, existing, F}));
    EXPECT_EQ(after.mid(5), (Items{T, D}));
    const auto* made = after[4].as<DockItem::AppGroup>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "App Group");
    EXPECT_EQ(made->items, (Items{A, B, C}));
    EXPECT_FALSE(made->customIconPath.has_value());
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(made->id)
                    .hasMatch())
        << made->id.toStdString();
    EXPECT_EQ(selected(), "appGroup:" + made->id);
    EXPECT_EQ(editLines(), QStringList{QStringLiteral("[DockSettings] addAppGroup - newKeys=[\"com.a\", \"com.b\", "
                                                      "\"com.c\"] result=") +
                                       varomint::dockSettingsLog::describeItems(after)});
}

TEST_F(PinnedItemEditsTest, MakingAGroupOfNoAppsDoesNothing) {
    PinnedItemEdits edits = start({A});
    page->setSelectedItemId(A.id());
    const WriteCount writes(store());
    edits.addAppGroup({F, file("/tmp/a"), group("E", {F})});
    edits.addAppGroup({});
    EXPECT_EQ(writes.count, 0);
    EXPECT_EQ(stored(), Items{A});
    EXPECT_EQ(selected(), A.id());
    EXPECT_TRUE(editLines().isEmpty());
}

TEST_F(PinnedItemEditsTest, AddingToAGroupTakesTheAppsItLacksAndLeavesThemWhereTheyAre) {
    const struct {
        const char* name;
        Items pinned;
        Items chosen;
        DockItem target;
        Items expected;
        bool logged;
    } rows[] = {
        {"a top-level app stays at the top level", {A, group("G", {B})}, {A}, group("G", {}),
         {A, group("G", {B, A})}, true},
        {"chosen twice, taken once; groups give their apps", {group("G", {B}), C}, {C, group("X", {D, C}), B},
         group("G", {}), {group("G", {B, C, D}), C}, true},
        {"all members already", {group("G", {B, C})}, {C, B}, group("G", {}), {group("G", {B, C})}, false},
        {"no apps chosen", {group("G", {B})}, {F}, group("G", {}), {group("G", {B})}, false},
        {"the group is gone", {group("G", {B})}, {A}, group("Other", {}), {group("G", {B})}, false},
        {"only top-level groups count", {group("O", {group("G", {B})})}, {A}, group("G", {}),
         {group("O", {group("G", {B})})}, false},
        {"the present members are reduced to distinct apps", {group("G", {B, F, app("com.b", "Twin")})}, {A},
         group("G", {}), {group("G", {B, A})}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const qsizetype linesAtStart = editLines().size();
        PinnedItemEdits edits = start(row.pinned);
        page->setSelectedItemId(QStringLiteral("folder:/kept"));
        edits.addItemsToGroup(row.chosen, row.target);
        EXPECT_EQ(stored(), row.expected);
        EXPECT_EQ(editLines().size() - linesAtStart, row.logged ? 1 : 0);
        EXPECT_EQ(selected(), "folder:/kept");
    }
    EXPECT_EQ(editLines().first(),
              "[DockSettings] addItemsToGroup - group=appGroup:G additions=app(com.a) result=app(com.a) | "
              "group(id:appGroup:G,name:Team,keys:[com.a,com.b])");
}

TEST_F(PinnedItemEditsTest, MovingAnAppIntoAGroupTakesItFromEverywhereElse) {
    const struct {
        const char* name;
        Items pinned;
        QString key;
        DockItem target;
        Items expected;
        bool changed;
    } rows[] = {
        {"from the top level and another group", {A, group("H", {A, C}), group("G", {B})}, "com.a", group("G", {}),
         {group("H", {C}), group("G", {B, A})}, true},
        {"the first copy in pinned order is the one moved", {group("H", {app("com.a", "Inner")}), A, group("G", {})},
         "com.a", group("G", {}), {group("G", {app("com.a", "Inner")})}, true},
        {"already a member", {A, group("G", {A})}, "com.a", group("G", {}), {A, group("G", {A})}, false},
        {"pinned nowhere", {group("G", {B})}, "com.a", group("G", {}), {group("G", {B})}, false},
        {"the target is no group", {A, F}, "com.a", F, {A, F}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const qsizetype linesAtStart = editLines().size();
        PinnedItemEdits edits = start(row.pinned);
        page->setSelectedItemId(QStringLiteral("folder:/kept"));
        edits.moveAppIntoGroup(row.key, row.target);
        EXPECT_EQ(stored(), row.expected);
        EXPECT_EQ(editLines().size() - linesAtStart, row.changed ? 1 : 0);
        EXPECT_EQ(selected(), row.changed ? row.target.id() : QStringLiteral("folder:/kept"));
    }
    EXPECT_EQ(editLines().first(), "[DockSettings] moveAppIntoGroup - app=com.a group=appGroup:G result="
                                   "group(id:appGroup:H,name:Team,keys:[com.c]) | "
                                   "group(id:appGroup:G,name:Team,keys:[com.a,com.b])");
}

TEST_F(PinnedItemEditsTest, AGroupEmptiedByAMoveTakesItsIconFileUnlessAnotherProfileUsesIt) {
    const QString lone = writeIcon("lone.png");
    const QString shared = writeIcon("shared.png");
    store().profileEdits().createProfile(QStringLiteral("Other"), {{group("X", {C}, "Keeps", shared)}});
    PinnedItemEdits edits = start({group("H", {A}, "H", lone), group("J", {B}, "J", shared), group("G", {D})});
    edits.moveAppIntoGroup("com.a", group("G", {}));
    edits.moveAppIntoGroup("com.b", group("G", {}));
    settle();
    EXPECT_EQ(stored(), (Items{group("G", {D, A, B})}));
    EXPECT_FALSE(QFile::exists(lone));
    EXPECT_TRUE(QFile::exists(shared));
}

TEST_F(PinnedItemEditsTest, RemovingAMemberDropsAnEmptiedGroupAndTheSelectionAndOnlyTheMembersIcon) {
    const QString memberIcon = writeIcon("member.png");
    const QString groupIcon = writeIcon("group.png");
    const DockItem iconic = app("com.i", "Iconic", memberIcon);
    PinnedItemEdits edits = start({A, group("G", {B, iconic}, "Team", groupIcon)});
    page->setSelectedItemId(QStringLiteral("appGroup:G"));

    edits.removeItemFromGroup(B, group("G", {}));
    EXPECT_EQ(stored(), (Items{A, group("G", {iconic}, "Team", groupIcon)}));
    EXPECT_EQ(selected(), "appGroup:G");

    edits.removeItemFromGroup(iconic, group("G", {}));
    settle();
    EXPECT_EQ(stored(), Items{A});
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_FALSE(QFile::exists(memberIcon));
    EXPECT_TRUE(QFile::exists(groupIcon)) << "the group's own icon is not handed over";
    EXPECT_EQ(editLines(), (QStringList{"[DockSettings] removeItemFromGroup - removed=app(com.b) result=app(com.a) | "
                                        "group(id:appGroup:G,name:Team,keys:[com.i])",
                                        "[DockSettings] removeItemFromGroup - removed=app(com.i) result=app(com.a)"}));

    // Neither a missing group, a non-group nor a stranger changes anything.
    const WriteCount writes(store());
    edits.removeItemFromGroup(A, group("G", {}));
    edits.removeItemFromGroup(A, A);
    EXPECT_EQ(writes.count, 0);
    EXPECT_EQ(editLines().size(), 2);
}

TEST_F(PinnedItemEditsTest, RemovingMembersByOffsetGoesFromTheHighestAndIgnoresOffsetsOutside) {
    const DockItem G = group("G", {A, B, C});
    PinnedItemEdits edits = start({G, D});
    edits.removeGroupMembers(G, {0, 7, 2, -1});
    EXPECT_EQ(stored(), (Items{group("G", {B}), D}));
    const QStringList lines = editLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("removed=app(com.c) ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("removed=app(com.a) ")) << lines[1].toStdString();

    edits.removeGroupMembers(D, {0});
    EXPECT_EQ(stored(), (Items{group("G", {B}), D}));
}

TEST_F(PinnedItemEditsTest, ReorderingMembersKeepsTheGroupAndTheSelection) {
    const struct {
        const char* name;
        QList<qsizetype> sources;
        qsizetype destination;
        Items members;
    } rows[] = {
        {"first to the end", {0}, 3, {B, C, A}},
        {"last to the front", {2}, 0, {C, A, B}},
        {"two together before the first", {2, 1}, 0, {B, C, A}},
        {"out of range sources", {3, -1}, 0, {A, B, C}},
        {"a destination beyond is the end", {0}, 9, {B, C, A}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PinnedItemEdits edits = start({F, group("G", {A, B, C}, "Team", "/icons/g.png")});
        page->setSelectedItemId(QStringLiteral("appGroup:G"));
        edits.moveGroupMembers(group("G", {}), row.sources, row.destination);
        EXPECT_EQ(stored(), (Items{F, group("G", row.members, "Team", "/icons/g.png")}));
        EXPECT_EQ(selected(), "appGroup:G");
    }
    EXPECT_TRUE(editLines().isEmpty());
}

TEST_F(PinnedItemEditsTest, UngroupingPutsTheMembersInTheGroupsPlaceInOneWrite) {
    const DockItem G = group("G", {A, B}, "Team", "/icons/g.png");
    PinnedItemEdits edits = start({W, L, C, G, D});
    // Every version of the list that reaches the settings.
    QList<Items> versions;
    const platform::Subscription watch = varomint::Defaults::standard().observe(
        varomint::SettingsKeys::dockProfiles(), {}, [&](const auto& change) {
            for (const varomint::DockProfile& p : change.newValue)
                if (p.id == profileId) versions.push_back(p.configuration.pinnedItems);
        });
    edits.ungroupAppGroup(G);
    EXPECT_EQ(stored(), (Items{W, L, C, A, B, D}));
    EXPECT_EQ(selected(), A.id());
    ASSERT_FALSE(versions.isEmpty());
    for (const Items& version : versions)
        EXPECT_TRUE(version.contains(G) || (version.contains(A) && version.contains(B)))
            << "no list without the group and its members is ever stored";

    const DockItem E = group("E", {});
    PinnedItemEdits second = start({C, E});
    page->setSelectedItemId(E.id());
    second.ungroupAppGroup(E);
    EXPECT_EQ(stored(), Items{C});
    EXPECT_EQ(selected(), std::nullopt);

    second.ungroupAppGroup(group("Gone", {A}));
    second.ungroupAppGroup(C);
    EXPECT_EQ(stored(), Items{C});
    EXPECT_TRUE(editLines().isEmpty());
}

TEST_F(PinnedItemEditsTest, WithoutTheSelectedProfileTheDefaultListShowsAndNoEditClaimsAChange) {
    PinnedItemEdits edits = start({A});
    const QList<varomint::DockProfile> before = store().profiles();
    page->setSelectedProfileId(QStringLiteral("no-such-profile"));
    const Items shown = page->selectedConfiguration().pinnedItems;
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown.mid(0, 3), (Items{DockItem::WidgetStackReference{"default-now-playing"},
                                      DockItem::WidgetStackReference{"default-weather"}, L}));
    EXPECT_EQ(edits.listedPinnedItems().size(), shown.size() - 1);

    page->setSelectedItemId(QStringLiteral("folder:/kept"));
    const WriteCount writes(store());
    edits.appendPinnedItems({B});
    edits.addAppGroup({B, C});
    edits.movePinnedItems({0}, 2);
    edits.ungroupAppGroup(group("G", {A}));
    EXPECT_EQ(writes.count, 0);
    EXPECT_EQ(store().profiles(), before);
    EXPECT_EQ(selected(), "folder:/kept");
    EXPECT_TRUE(editLines().isEmpty());
}

}  // namespace
}  // namespace settingsdock_test
