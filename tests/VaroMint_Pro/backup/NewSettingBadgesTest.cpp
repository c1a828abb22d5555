#include "VaroMint_Pro/settings/NewSettingBadges.h"

#include "Corvalle/shell/SettingsNewBadgeRegistry.h"
#include "Corvalle/shell/SettingsNewBadgeSlot.h"
#include "Corvalle/shell/SettingsRootModel.h"

#include "Platform/defaults/UserDefaults.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

using corvalle::SettingsSearchItem;

namespace {

SettingsSearchItem item(const char* id, int tab) { return {id, id, "", {}, tab, {}, {}, 0}; }

// The settings window opened on `page` over the stored badge state, as the settings root opens it.
struct OpenWindow {
    OpenWindow(const QList<SettingsSearchItem>& catalogue, corvalle::SettingsNewBadgeSlot& slot, int page)
        : root({{0, "Apps", "square.grid.2x2", {}, false, {}, {}}, {6, "Previews", "macwindow", {}, false, {}, {}}},
               page, slot) {
        QStringList ids;
        for (const auto& i : catalogue) ids.append(i.id);
        const varomint::SettingsNewBadgeService service(ids);
        registry = varomint::newSettingBadgeRegistry(service, catalogue);
        root.appear();
        root.setCatalogue(catalogue, {}, registry);
    }
    corvalle::SettingsRootModel root;
    std::shared_ptr<corvalle::SettingsNewBadgeRegistry> registry;
};

class NewSettingBadgesTest : public ::testing::Test {
protected:
    NewSettingBadgesTest() : sim(platform::sim::Scenario{}) {}

    void knowOnly(const QList<SettingsSearchItem>& items) {
        platform::ValueList list;
        for (const auto& i : items) list.push_back(i.id);
        sim.platform().defaults().standard().set("knownSettingsSearchIDs", list);
    }

    platform::test::SimScope sim;
    corvalle::SettingsNewBadgeSlot slot;
    const QList<SettingsSearchItem> before{item("general.hideInFullscreen", 4), item("dock.iconSize", 0)};
    const QList<SettingsSearchItem> after{item("general.hideInFullscreen", 4), item("dock.iconSize", 0),
                                          item("dock.magnification", 0), item("previews.delay", 6)};
};

TEST_F(NewSettingBadgesTest, TheFirstRunShowsNoDots) {
    OpenWindow window(after, slot, 0);
    EXPECT_TRUE(window.registry->newItemIDs().isEmpty());
    EXPECT_FALSE(window.registry->hasNewItems(0));
    EXPECT_FALSE(slot.isNew("dock.magnification"));
}

TEST_F(NewSettingBadgesTest, NewSettingsKeepTheirDotsUntilTheirTabIsLeftAndNotNextTime) {
    knowOnly(before);
    {
        OpenWindow window(after, slot, 0);
        EXPECT_TRUE(slot.isNew("dock.magnification"));
        EXPECT_TRUE(window.registry->hasNewItems(6));
        slot.markSeen("dock.magnification");  // its row came on screen
        EXPECT_TRUE(slot.isNew("dock.magnification"));
        window.root.selectTab(6);
        EXPECT_FALSE(slot.isNew("dock.magnification"));
        EXPECT_TRUE(slot.isNew("previews.delay"));
        window.root.disappear();  // closed on the tab
    }
    OpenWindow next(after, slot, 0);
    EXPECT_TRUE(next.registry->newItemIDs().isEmpty());
}

TEST_F(NewSettingBadgesTest, MarkAllSeenClearsTheOpenWindowAndEveryLaterOne) {
    knowOnly(before);
    {
        OpenWindow window(after, slot, 0);
        varomint::markAllSettingsSeen(after, slot, sim.platform());
        EXPECT_TRUE(window.registry->newItemIDs().isEmpty());
        EXPECT_FALSE(window.registry->hasNewItems(6));
    }
    OpenWindow next(after, slot, 6);
    EXPECT_TRUE(next.registry->newItemIDs().isEmpty());
}

}  // namespace
