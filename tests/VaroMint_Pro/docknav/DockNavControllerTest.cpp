// The dock's keyboard navigation state: the focus and the router's hold, the displays that
// register, ending navigation and the dock-wide commands.

#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"


#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace varomint;

class DockNavControllerTest : public ::testing::Test {
protected:
    bool held() const { return router.keyDownHolds().contains(&nav); }
    // Counts the signal's emissions from now on.
    template <typename Signal>
    std::shared_ptr<int> count(Signal signal) {
        auto n = std::make_shared<int>(0);
        QObject::connect(&nav, signal, &nav, [n] { ++*n; });
        return n;
    }
    static DockNavController::ScreenNavData screen(int count, QStringList* drawers = nullptr, const char* name = "") {
        DockNavController::ScreenNavData data;
        data.itemCount = count;
        if (drawers) data.openControlPanelDrawer = [drawers, name] { drawers->push_back(QString::fromLatin1(name)); };
        return data;
    }

    platform::test::SimScope sim;
    KeyboardInputRouter router;
    DockNavController nav{&router};
};

TEST_F(DockNavControllerTest, AFocusStartsNavigationAndHoldsBareKeysUntilItGoes) {
    const auto active = count(&DockNavController::isActiveChanged);
    nav.setFocusIndex(5);
    EXPECT_TRUE(nav.isActive());
    EXPECT_TRUE(held());
    nav.setFocusIndex(3);  // one focus in place of another
    EXPECT_TRUE(nav.isActive());
    EXPECT_EQ(*active, 1);

    nav.setLetterNavActive(true);
    nav.setFocusIndex(std::nullopt);
    EXPECT_FALSE(nav.isActive());
    EXPECT_TRUE(held());  // letter navigation still holds
    nav.setLetterNavActive(false);
    EXPECT_FALSE(held());
}

TEST_F(DockNavControllerTest, DeactivateClearsEverythingAndIsSilentWhenIdle) {
    const auto focus = count(&DockNavController::focusIndexChanged);
    const auto selection = count(&DockNavController::popoverSelectionChanged);
    nav.deactivate();
    EXPECT_EQ(*focus + *selection, 0);

    nav.setActiveScreen(QStringLiteral("D1"));
    nav.setFocusIndex(2);
    nav.setPopoverRequestIndex(2);
    nav.setSelectedWindowIndex(1);
    nav.setPopoverWindowCount(3);
    nav.setSelectedWindowId(77);
    nav.setCyclingWindowIndex(-1);
    nav.setSavedApp(400);
    EXPECT_EQ(nav.selectedWindowIndex(), 1);
    nav.deactivate();
    EXPECT_EQ(nav.focusIndex(), std::nullopt);
    EXPECT_FALSE(nav.isActive());
    EXPECT_FALSE(held());
    EXPECT_EQ(nav.popoverRequestIndex(), std::nullopt);
    EXPECT_EQ(nav.selectedWindowIndex(), std::nullopt);
    EXPECT_EQ(nav.popoverWindowCount(), 0);
    EXPECT_EQ(nav.selectedWindowId(), std::nullopt);
    EXPECT_EQ(nav.cyclingWindowIndex(), 0);
    EXPECT_EQ(nav.savedApp(), std::nullopt);
    EXPECT_TRUE(nav.activeScreen().isEmpty());
}

TEST_F(DockNavControllerTest, TheLaterViewOfADisplayKeepsItsRegistrationAndCountsFollowTheNavigatedDisplay) {
    EXPECT_EQ(nav.currentItemCount(), 0);
    const QUuid older = QUuid::createUuid(), newer = QUuid::createUuid();
    nav.registerScreen(QStringLiteral("D1"), older, screen(4));
    nav.registerScreen(QStringLiteral("D1"), newer, screen(6));
    nav.unregisterScreen(QStringLiteral("D1"), older);
    nav.updateItemCount(9, QStringLiteral("D1"), older);
    EXPECT_EQ(nav.currentItemCount(), 6);  // no navigated display: the first registration
    nav.setActiveScreen(QStringLiteral("D2"));
    EXPECT_EQ(nav.currentItemCount(), 0);
    EXPECT_EQ(nav.currentScreenData(), std::nullopt);
    nav.setActiveScreen(QStringLiteral("D1"));
    nav.updateItemCount(7, QStringLiteral("D1"), newer);
    EXPECT_EQ(nav.currentItemCount(), 7);
    EXPECT_TRUE(nav.isActiveScreen(QStringLiteral("D1")));
    EXPECT_FALSE(nav.isActiveScreen(std::nullopt));
}

TEST_F(DockNavControllerTest, HidingTheDockEndsNavigationAndShowingItDoesNotResume) {
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    nav.setFocusIndex(1);
    nav.toggleDockHidden(&panels);
    EXPECT_TRUE(nav.isDockManuallyHidden());
    EXPECT_FALSE(nav.isActive());
    nav.toggleDockHidden(&panels);
    EXPECT_FALSE(nav.isDockManuallyHidden());
    EXPECT_FALSE(nav.isActive());

    const auto cycles = count(&DockNavController::profileCycleGenerationChanged);
    nav.cycleProfile();
    nav.cycleProfile();
    EXPECT_EQ(nav.profileCycleGeneration(), 2);
    EXPECT_EQ(*cycles, 2);
}

TEST_F(DockNavControllerTest, TheDrawerOpensUnderThePointerElseOnADockThatHasOne) {
    QStringList drawers;
    nav.registerScreen(QStringLiteral("D1"), QUuid::createUuid(), screen(3));
    nav.registerScreen(QStringLiteral("D2"), QUuid::createUuid(), screen(3, &drawers, "D2"));
    nav.openControlPanelDrawer(QStringLiteral("D2"));
    nav.openControlPanelDrawer(QStringLiteral("D9"));  // no dock there
    nav.openControlPanelDrawer(QStringLiteral("D1"));  // its dock has no drawer
    EXPECT_EQ(drawers, (QStringList{"D2", "D2"}));
}

TEST_F(DockNavControllerTest, TheKeyHandlerIsRegisteredOnceUntilItIsUnregistered) {
    nav.registerKeyHandler();
    nav.registerKeyHandler();
    EXPECT_EQ(router.handlers().size(), 1);
    nav.unregisterKeyHandler();
    EXPECT_TRUE(router.handlers().isEmpty());
    nav.registerKeyHandler();
    EXPECT_EQ(router.handlers().size(), 1);
}

}  // namespace
