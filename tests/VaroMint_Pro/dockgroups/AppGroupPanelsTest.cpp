#include "tests/VaroMint_Pro/panels/PanelTestSupport.h"

#include "Platform/sim/SimInput.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/groups/AppGroupActionsPanelView.h"
#include "VaroMint_Pro/dock/groups/AppGroupIcon.h"
#include "VaroMint_Pro/dock/groups/AppGroupMemberDockIconCell.h"
#include "VaroMint_Pro/dock/interaction/AppActionsPanel.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockSelectionState.h"
#include "VaroMint_Pro/panels/DismissalContainer.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"
#include "support/PointerEvents.h"
#include "support/WindowLibraryOnFirstUse.h"

#include <QApplication>
#include <QEnterEvent>

#include <gtest/gtest.h>

#include <chrono>

using namespace paneltest;
using namespace varomint;
using namespace std::chrono_literals;

namespace {

DockItem app(const char* id) { return DockItem::App{QString::fromLatin1(id), QString::fromLatin1(id), {}, {}}; }

// A group tile at slot 2 of profile "p" in a dock window whose frames are registered, with the
// shared panel of the fixture.
class AppGroupPanelsTest : public ::testing::Test, public PanelFixture {
protected:
    AppGroupPanelsTest() {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        DockConfiguration configuration;
        configuration.pinnedItems = {app("com.a"), app("com.b"), group};
        profiles.setProfiles({DockProfile(QStringLiteral("p"), QStringLiteral("P"), configuration)});
        dockWindow.setGeometry(0, 0, 1400, 60);
        frames.setWindow(&dockWindow, screen);
        frames.setFrame(AppGroupIcon::tileID(group, 2), {700, 10, 40, 40});
        tile.reset(AppGroupIcon::create(
            {.item = group, .items = members, .pinnedIndex = 2, .dockSelectionState = &selection, .profileId = "p"},
            {.facade = windowLibrary(),
             .main = sim.exec().main(),
             .profiles = profiles,
             .defaults = Defaults::standard(),
             .panels = &coordinator,
             .frameRegistry = &frames,
             .panelScreen = screen,
             .expansionController = &expansion}));
        icon = tile->findChild<AppGroupIcon*>();
    }
    ~AppGroupPanelsTest() override {
        coordinator.hide(false, true);
        settle();
        tile.reset();
        windowLibrary.reset();
    }
    std::optional<QString> shown() const { return coordinator.currentlyDisplayedID(); }
    // Checks come before the pointer, resting elsewhere, has been away for the dismiss delay.
    void pass(platform::Duration d = 150ms) {
        settle();
        sim.exec().advance(d);
        settle();
    }
    template <typename T>
    T* shownContent() const {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
        return nullptr;
    }

    const QList<DockItem> members{app("com.x"), app("com.y"), app("com.z")};
    const DockItem group = DockItem::AppGroup{"G", "Work", members, std::nullopt};
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    DockProfileManager profiles{Defaults::standard()};
    DockSelectionState selection;
    DockExpansionController expansion;
    QWidget dockWindow;
    DockFrameRegistry frames{coordinator};
    std::unique_ptr<DockIcon> tile;
    AppGroupIcon* icon = nullptr;
};

TEST_F(AppGroupPanelsTest, AClickTogglesTheFanOutAndClearsTheSelection) {
    ASSERT_NE(icon, nullptr);
    selection.toggleItem(QStringLiteral("com.a"), app("com.a"));
    icon->handleTap();
    pass();
    EXPECT_EQ(shown(), icon->tileID());
    EXPECT_TRUE(selection.selectedIds().isEmpty());
    auto* fanOut = shownContent<AppGroupFanOutView>();
    ASSERT_NE(fanOut, nullptr);
    EXPECT_EQ(fanOut->shownMembers().size(), 3);

    // The group changes while its fan-out shows: the fan-out follows.
    AppGroupIcon::Fields fields = icon->fields();
    fields.items = {members[0], members[2]};
    icon->setFields(fields);
    EXPECT_EQ(fanOut->shownMembers().size(), 2);

    icon->handleLongPress();
    pass(1s);
    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(AppGroupPanelsTest, TheRightClickPanelShowsTheContentsAFifthOfASecondAfterItCloses) {
    icon->showActions();
    pass();
    EXPECT_EQ(shown(), icon->tileID() + "-actions");
    auto* panel = shownContent<AppGroupActionsPanelView>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->rows().size(), 3) << "no Remove from Dock without a way to remove";

    panel->rows()[0]->options().action();  // Show Contents
    settle();
    sim.exec().advance(150ms);
    settle();
    EXPECT_NE(shown(), icon->tileID());
    sim.exec().advance(100ms);
    pass();
    EXPECT_EQ(shown(), icon->tileID());
}

// A member's actions panel is the first child panel beside the fan-out: the child panels it opens
// itself ("Move to Desktop", the command browser) go one deeper, beside it, not in its place.
TEST_F(AppGroupPanelsTest, AMembersActionsPanelOpensItsOwnChildPanelsBesideIt) {
    icon->handleTap();
    pass();
    ASSERT_EQ(shown(), icon->tileID());
    AppGroupMemberDockIconCell cell({.item = members[0], .groupID = QStringLiteral("G"),
                                     .state = {.id = QStringLiteral("S"), .key = QStringLiteral("com.x")}},
                                    {windowLibrary(), sim.exec().main(), {}, nullptr,
                                     AppTileActionsPanel::Services{.panels = &coordinator}});
    pointer::press(cell.dockIcon(), QPointF(10, 10), Qt::RightButton);
    pass();
    ASSERT_TRUE(coordinator.isChildPanelVisible(0));
    auto* panel = shownContent<AppActionsPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->childPanelDepth(), 1);
}

// The actions panel counts the tile as part of itself only while the pointer is on the tile:
// once it has left both, the panel closes.
TEST_F(AppGroupPanelsTest, TheActionsPanelClosesWhenThePointerLeavesTheTile) {
    sim.input().moveTo({720, 30});
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(720, 30));
    QApplication::sendEvent(tile.get(), &enter);
    icon->showActions();
    pass();
    ASSERT_EQ(shown(), icon->tileID() + "-actions");

    sim.input().moveTo({100, 600});
    pointer::leave(*tile);
    pass(1s);
    EXPECT_EQ(shown(), std::nullopt);
}

}  // namespace
