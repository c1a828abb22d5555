#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsRootModel.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

using corvalle::SettingsNewBadgeRegistry;
using corvalle::SettingsRootModel;
using corvalle::SettingsSearchItem;
using corvalle::SettingsTab;
using namespace std::chrono_literals;

namespace {

SettingsTab tab(int id) { return {id, QString("Tab %1").arg(id), "gearshape", {}, false, {}, {}}; }
SettingsSearchItem item(const char* id, int tab) { return {id, id, "", {}, tab, {}, {}, 0}; }

class SettingsRootModelTest : public ::testing::Test {
protected:
    SettingsRootModelTest() {
        registry = std::make_shared<SettingsNewBadgeRegistry>(QList<SettingsSearchItem>{item("general.a", 4), item("dock.b", 0)},
                                                              [this](const QString& id) { seen.append(id); });
    }
    void open() {
        root.appear();
        root.setCatalogue(items, {}, registry);
    }

    platform::test::SimScope sim{platform::sim::Scenario{}};
    const QList<SettingsSearchItem> items{item("general.a", 4), item("general.other", 4), item("dock.b", 0)};
    corvalle::SettingsNewBadgeSlot slot;
    QStringList seen;
    std::shared_ptr<SettingsNewBadgeRegistry> registry;
    SettingsRootModel root{{tab(14), tab(0), tab(4)}, 4, slot};
};

TEST_F(SettingsRootModelTest, ACatalogueArrivingWhileOpenKeepsTheOpenTabsDots) {
    // The window opens before the catalogue has loaded, on the tab that holds a new setting.
    root.appear();
    EXPECT_EQ(slot.current(), nullptr);
    root.setCatalogue(items, {}, registry);
    EXPECT_EQ(slot.current(), registry);
    EXPECT_TRUE(registry->hasNewItems(4));
    EXPECT_TRUE(seen.isEmpty());
    ASSERT_NE(root.searchEngine(), nullptr);
}

TEST_F(SettingsRootModelTest, LeavingATabOrClosingRetiresItsDots) {
    open();
    root.selectTab(4);  // already shown
    EXPECT_TRUE(registry->hasNewItems(4));
    root.selectTab(0);
    EXPECT_FALSE(registry->hasNewItems(4));
    EXPECT_EQ(seen, QStringList{"general.a"});
    EXPECT_TRUE(registry->hasNewItems(0));

    root.disappear();
    EXPECT_FALSE(registry->hasNewItems(0));
    EXPECT_EQ(slot.current(), nullptr);
}

TEST_F(SettingsRootModelTest, ASearchChoiceSwitchesTabEmptiesTheQueryAndRevealsTheSetting) {
    open();
    root.searchEngine()->setQuery("dock");
    sim.exec().advance(130ms);
    ASSERT_EQ(root.searchEngine()->results().size(), 1);
    root.selectSearchResult(root.searchEngine()->results().front());
    EXPECT_EQ(root.currentPage(), 0);
    EXPECT_TRUE(root.searchEngine()->query().isEmpty());
    EXPECT_EQ(root.scrollTarget(), "dock.b");
    EXPECT_FALSE(registry->hasNewItems(4));

    // A second target half a second later goes with the first one's clearing.
    sim.exec().advance(500ms);
    root.navigate(4, "general.other");
    EXPECT_EQ(root.scrollTarget(), "general.other");
    sim.exec().advance(500ms);
    EXPECT_EQ(root.scrollTarget(), std::nullopt);

    root.navigate(4, "general.a");
    root.navigate(4, std::nullopt);
    EXPECT_EQ(root.scrollTarget(), std::nullopt);
}

}  // namespace

namespace {

TEST_F(SettingsRootModelTest, ARootWithoutARegistryMarksInThePublishedOneAndLeavesIt) {
    open();
    SettingsRootModel other({tab(0), tab(4)}, 4, slot, sim.platform().executor().main(),
                            SettingsRootModel::Registry::published);
    EXPECT_EQ(slot.current(), registry);
    other.appear();
    other.setCatalogue(items, {}, nullptr);
    EXPECT_EQ(slot.current(), registry);
    other.disappear();
    EXPECT_FALSE(registry->hasNewItems(4));
    EXPECT_EQ(slot.current(), registry);

    // With nothing published it marks nothing.
    slot.setCurrent(nullptr);
    other.selectTab(0);
    other.disappear();
    EXPECT_TRUE(registry->hasNewItems(0));
}

}  // namespace
