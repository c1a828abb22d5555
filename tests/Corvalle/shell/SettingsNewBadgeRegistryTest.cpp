#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"


#include <gtest/gtest.h>

using corvalle::SettingsNewBadgeRegistry;
using corvalle::SettingsSearchItem;

namespace {

SettingsSearchItem item(const char* id, int tab) { return {id, id, "", {}, tab, {}, {}, 0}; }

class SettingsNewBadgeRegistryTest : public ::testing::Test {
protected:
    QStringList reported;
    SettingsNewBadgeRegistry registry{{item("general.a", 1), item("general.b", 1), item("general.c", 1),
                                       item("appearance.d", 2)},
                                      [this](const QString& id) { reported.append(id); }};
};

TEST_F(SettingsNewBadgeRegistryTest, ASightingIsReportedOnceAndKeepsTheDot) {
    registry.markSeen("general.a");
    registry.markSeen("general.a");
    registry.markSeen("never.listed");
    EXPECT_EQ(reported, QStringList{"general.a"});
    EXPECT_TRUE(registry.isNew("general.a"));
    EXPECT_TRUE(registry.hasNewItems(1));
}

TEST_F(SettingsNewBadgeRegistryTest, LeavingATabRetiresItsDotsAndReportsTheUnseenOnes) {
    registry.markSeen("general.a");
    reported.clear();
    int changed = 0;
    QObject::connect(&registry, &SettingsNewBadgeRegistry::newItemIDsChanged, [&changed] { ++changed; });
    registry.markTabSeen(1);
    reported.sort();
    EXPECT_EQ(reported, (QStringList{"general.b", "general.c"}));
    EXPECT_FALSE(registry.hasNewItems(1));
    EXPECT_TRUE(registry.hasNewItems(2));
    EXPECT_TRUE(registry.seenItemIDsThisSession().isEmpty());
    EXPECT_EQ(changed, 1);

    // Again, or a tab without new items: nothing.
    registry.markTabSeen(1);
    registry.markTabSeen(7);
    registry.markSeen("general.b");
    EXPECT_EQ(reported.size(), 2);
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(registry.hasNewItems(7));
}

TEST_F(SettingsNewBadgeRegistryTest, MarkAllSeenRetiresEveryTabAndReportsEachIdOnce) {
    registry.markSeen("appearance.d");
    registry.markAllSeen();
    reported.sort();
    EXPECT_EQ(reported, (QStringList{"appearance.d", "general.a", "general.b", "general.c"}));
    EXPECT_TRUE(registry.newItemIDs().isEmpty());
}

TEST(SettingsNewBadgeSlot, DotsFollowTheCurrentRegistry) {
    corvalle::SettingsNewBadgeSlot slot;
    EXPECT_FALSE(slot.isNew("general.a"));
    slot.markSeen("general.a");  // no registry: nothing to tell

    auto registry = std::make_shared<SettingsNewBadgeRegistry>(QList<SettingsSearchItem>{item("general.a", 1)},
                                                               [](const QString&) {});
    int changed = 0;
    QObject::connect(&slot, &corvalle::SettingsNewBadgeSlot::changed, [&changed] { ++changed; });
    slot.setCurrent(registry);
    EXPECT_TRUE(slot.isNew("general.a"));
    registry->markTabSeen(1);
    EXPECT_FALSE(slot.isNew("general.a"));
    EXPECT_EQ(changed, 2);
}

}  // namespace
