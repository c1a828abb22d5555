#include "ProfileStoreTestSupport.h"

#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"

using namespace profiles_test;

namespace {

class PinnedEditsTest : public ProfileStoreFixture {
protected:
    std::unique_ptr<DockProfileManager> withPins(QList<DockItem> items, QList<DockProfile> others = {}) {
        QList<DockProfile> all{profile("p", "Work", std::move(items))};
        all.append(others);
        storeProfiles(all);
        return makeManager();
    }
    QStringList pins(const DockProfileManager& manager, const QString& id = "p") {
        for (const DockProfile& p : manager.profiles())
            if (p.id == id) return ids(p.configuration.pinnedItems);
        return {};
    }
};

struct AddCase {
    const char* name;
    QList<DockItem> pinned;
    QList<DockItem> added;
    std::optional<qsizetype> index;
    qsizetype count;
    QStringList expected;
};

TEST_F(PinnedEditsTest, AddingSkipsRepeatsAndMarkersAndInsertsBeforeTheTrailingBoundary) {
    const DockItem group = DockItem::AppGroup{"g", "Group", {app("com.grouped")}, std::nullopt};
    const AddCase cases[] = {
        {"repeats and a separator", {app("com.a")}, {DockItem::Separator{"s"}, app("com.b"), app("com.b")}, {}, 1,
         {"app:com.a", "app:com.b"}},
        {"before the trailing boundary", {app("com.a"), trailing(), app("com.t")}, {app("com.b")}, {}, 1,
         {"app:com.a", "app:com.b", "zoneBoundary:trailing", "app:com.t"}},
        {"index past the end", {app("com.a"), app("com.b"), app("com.c")}, {app("com.d")}, 100, 1,
         {"app:com.a", "app:com.b", "app:com.c", "app:com.d"}},
        {"negative index", {app("com.a")}, {app("com.d")}, -5, 1, {"app:com.d", "app:com.a"}},
        {"pinned only inside a group", {group}, {app("com.grouped")}, {}, 1, {"appGroup:g", "app:com.grouped"}},
        {"already pinned", {app("com.a")}, {app("com.a")}, {}, 0, {"app:com.a"}},
    };
    for (const AddCase& c : cases) {
        const auto manager = withPins(c.pinned);
        EXPECT_EQ(manager->itemEdits().addPinnedItems(c.added, "p", c.index), c.count) << c.name;
        EXPECT_EQ(pins(*manager), c.expected) << c.name;
        EXPECT_EQ(ids(storedProfiles().front().configuration.pinnedItems), c.expected) << c.name << " (stored)";
    }
    EXPECT_EQ(withPins({})->itemEdits().addPinnedItems({app("com.a")}, "missing"), 0);
}

TEST_F(PinnedEditsTest, MovesCountDestinationsBeforeTheRemoval) {
    const struct {
        qsizetype from, to;
        QStringList expected;
    } cases[] = {
        {0, 1, {"app:com.a", "app:com.b", "app:com.c"}},
        {0, 2, {"app:com.b", "app:com.a", "app:com.c"}},
        {2, 0, {"app:com.c", "app:com.a", "app:com.b"}},
        {0, 3, {"app:com.b", "app:com.c", "app:com.a"}},
        {0, 4, {"app:com.a", "app:com.b", "app:com.c"}},
        {-1, 0, {"app:com.a", "app:com.b", "app:com.c"}},
    };
    for (const auto& c : cases) {
        const auto manager = withPins({app("com.a"), app("com.b"), app("com.c")});
        manager->itemEdits().moveItem("p", c.from, c.to);
        EXPECT_EQ(pins(*manager), c.expected) << c.from << "->" << c.to;
    }
}

TEST_F(PinnedEditsTest, RemovingAGroupDeletesOnlyTheIconFilesNothingElseUses) {
    const QString groupIcon = iconFile("group.png");
    const QString memberIcon = iconFile("member.png");
    const QString sharedWithProfile = iconFile("profile.png");
    const QString sharedWithDrawer = iconFile("drawer.png");
    const QString outside = writeFile(sim.sandbox() + "/Users/me/Pictures/mine.png");
    const DockItem group = DockItem::AppGroup{
        "g", "Group",
        {app("com.a", memberIcon), app("com.b", sharedWithProfile), app("com.c", sharedWithDrawer), app("com.d", outside)},
        groupIcon};
    DockProfile other = profile("o", "Other");
    other.customIconPath = sharedWithProfile;
    defaults().set(varomint::SettingsKeys::drawerApps(), QList<DockItem>{app("com.c", sharedWithDrawer)});
    const auto manager = withPins({group, app("com.keep")}, {other});

    manager->itemEdits().removeFromDock("app:com.a", "p");  // only inside the group: nothing at top level
    EXPECT_EQ(pins(*manager), QStringList({"appGroup:g", "app:com.keep"}));
    EXPECT_TRUE(QFile::exists(memberIcon));

    manager->itemEdits().removeFromDock("appGroup:g", "p");
    EXPECT_EQ(pins(*manager), QStringList({"app:com.keep"}));
    EXPECT_FALSE(QFile::exists(groupIcon));
    EXPECT_FALSE(QFile::exists(memberIcon));
    EXPECT_TRUE(QFile::exists(sharedWithProfile)) << "still another profile's icon";
    EXPECT_TRUE(QFile::exists(sharedWithDrawer)) << "still a drawer app's icon";
    EXPECT_TRUE(QFile::exists(outside)) << "outside the custom icon folder";

    // Once the profile lets go of it too, the file goes.
    manager->profileEdits().setProfileCustomIcon("o", std::nullopt);
    EXPECT_FALSE(QFile::exists(sharedWithProfile));
}

TEST_F(PinnedEditsTest, AProfileIconAlsoUsedByAnItemStaysUntilNeitherUsesIt) {
    const QString shared = iconFile("both.png");
    const auto manager = withPins({app("com.a", shared)});
    manager->profileEdits().setProfileCustomIcon("p", shared);
    manager->profileEdits().setProfileCustomIcon("p", std::nullopt);
    EXPECT_TRUE(QFile::exists(shared)) << "the item still shows it";
    manager->itemEdits().removeFromDock("app:com.a", "p");
    EXPECT_FALSE(QFile::exists(shared));
}

TEST_F(PinnedEditsTest, TogglingPinsAtTheDefaultIndexAndUnpinsEveryTopLevelEntry) {
    const auto manager = withPins({app("com.a"), trailing(), app("com.t")});
    manager->itemEdits().togglePin(app("com.new"), "com.new", "p");
    EXPECT_EQ(pins(*manager), QStringList({"app:com.a", "app:com.new", "zoneBoundary:trailing", "app:com.t"}));

    const auto twice = withPins({app("com.a"), app("com.x"), app("com.a")});
    twice->itemEdits().togglePin(app("com.a"), "com.a", "p");
    EXPECT_EQ(pins(*twice), QStringList({"app:com.x"}));
}

TEST_F(PinnedEditsTest, ZoneGroupAndUngroupEditsKeepTheListInNormalForm) {
    const DockItem group = DockItem::AppGroup{"g", "Group", {app("com.m1"), app("com.m2")}, std::nullopt};
    const auto manager = withPins({app("com.a"), group, app("com.b")});
    manager->itemEdits().moveItemToZone("p", varomint::DockZonePlacement::trailing, "app:com.a");
    EXPECT_EQ(pins(*manager), QStringList({"appGroup:g", "app:com.b", "zoneBoundary:trailing", "app:com.a"}));
    manager->itemEdits().moveAppIntoGroup("p", "com.b", group);
    EXPECT_EQ(pins(*manager), QStringList({"appGroup:g", "zoneBoundary:trailing", "app:com.a"}));
    const DockItem grouped = manager->profiles().front().configuration.pinnedItems.front();
    manager->itemEdits().ungroupItem("p", grouped, grouped.as<DockItem::AppGroup>()->items);
    EXPECT_EQ(pins(*manager), QStringList({"app:com.m1", "app:com.m2", "app:com.b", "zoneBoundary:trailing", "app:com.a"}));
}

TEST_F(PinnedEditsTest, CardTintsFollowTheTopLevelAppsOfTheProfile) {
    const DockItem group = DockItem::AppGroup{"g", "Group", {app("com.grouped")}, std::nullopt};
    const auto manager = withPins({app("com.a"), group});
    EXPECT_EQ(manager->profiles().front().appCardTints.keys(), QStringList({"com.a"}));
    manager->itemEdits().addPinnedItems({app("com.b")}, "p");
    EXPECT_EQ(manager->profiles().front().appCardTints.keys(), QStringList({"com.a", "com.b"}));
    manager->itemEdits().removeFromDock("app:com.a", "p");
    EXPECT_EQ(manager->profiles().front().appCardTints.keys(), QStringList({"com.b"}));
    EXPECT_EQ(storedProfiles().front().appCardTints.keys(), QStringList({"com.b"}));
}

TEST_F(PinnedEditsTest, AReplacedConfigurationKeepsTheEntriesTheEditorCouldNotRead) {
    const auto stored = platform::json::parse(
        R"({"id":"p","name":"Work","configuration":{"pinnedItems":[{"app":{"bundleIdentifier":"com.a","name":"A"}},{"stage":{}}]}})");
    storeRaw(platform::ValueList{varomint::jsonText::encode(*stored).value()});
    const auto manager = makeManager();
    manager->itemEdits().replaceConfiguration("p", DockConfiguration{{app("com.b")}});
    const auto written = varomint::jsonText::decode(storedList().front());
    ASSERT_TRUE(written.has_value());
    const platform::ValueList items = (*written)["configuration"]["pinnedItems"].list();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1], *platform::json::parse(R"({"stage":{}})"));
}

}  // namespace
