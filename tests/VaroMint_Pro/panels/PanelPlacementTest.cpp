#include "Platform/screens/Screen.h"
#include "Platform/sim/SimScreens.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelGeometry.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <gtest/gtest.h>

using namespace varomint;
using namespace varomint::panelGeometry;
using Position = PanelAnchorPosition;

namespace {

// A 1440 x 900 screen area at the origin.
const QRectF kArea(0, 0, 1440, 900);

PlacementContext context(Position position, QRectF dock = {}, bool frozen = false, double inset = 0) {
    return {.position = position,
            .screenArea = kArea,
            .visibleFrame = kArea,
            .dockBackground = dock,
            .gap = 4,
            .frozen = frozen,
            .crossAxisClampInset = inset,
            .freePositioner = false};
}

TEST(PanelPlacementTest, FramesPerDockEdge) {
    struct Case {
        const char* what;
        PlacementContext context;
        QSizeF size;
        QRectF anchor;
        QRectF expected;
    };
    const QRectF bottomDock(400, 0, 640, 70);
    const Case cases[] = {
        {"bottom, dock background: 4 above its top", context(Position::bottom, bottomDock), {300, 200}, {700, 10, 40, 40},
         {570, 74, 300, 200}},
        {"bottom, no dock background: 4 above the anchor", context(Position::bottom), {300, 200}, {700, 10, 40, 40},
         {570, 54, 300, 200}},
        {"bottom, frozen: the magnified anchor above the dock", context(Position::bottom, bottomDock, true), {300, 200},
         {700, 10, 60, 90}, {580, 104, 300, 200}},
        {"bottom, wider than the area: cut to the area less 16", context(Position::bottom, bottomDock), {2000, 200},
         {700, 10, 40, 40}, {8, 74, 1424, 200}},
        {"bottom, near the left edge", context(Position::bottom, bottomDock), {300, 200}, {10, 10, 40, 40},
         {0, 74, 300, 200}},
        {"bottom, near the right edge", context(Position::bottom, bottomDock), {300, 200}, {1420, 10, 20, 40},
         {1140, 74, 300, 200}},
        {"bottom, inset lets it reach past the edge", context(Position::bottom, bottomDock, false, 180), {300, 200},
         {10, 10, 40, 40}, {-120, 74, 300, 200}},
        {"top: 4 below the dock's bottom", context(Position::top, {400, 830, 640, 70}), {300, 200}, {700, 850, 40, 40},
         {570, 626, 300, 200}},
        {"left: 4 right of the dock, centred on the anchor", context(Position::left, {0, 200, 70, 500}), {300, 200},
         {10, 400, 40, 40}, {74, 320, 300, 200}},
        {"left, taller than the area: cut and clamped with the inset", context(Position::left, {0, 200, 70, 500}, false, 36),
         {300, 1000}, {10, 400, 40, 40}, {74, -22, 300, 884}},
        {"left, anchor low: clamped to the inset below", context(Position::left, {0, 0, 70, 500}, false, 36), {300, 1000},
         {10, 10, 40, 40}, {74, -36, 300, 884}},
        {"right: 4 left of the dock", context(Position::right, {1370, 200, 70, 500}), {300, 200}, {1390, 400, 40, 40},
         {1066, 320, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placementFrame(c.context, c.size, c.anchor), c.expected);
    }
}

TEST(PanelPlacementTest, MaximumContentSizeKeepsItsFloor) {
    // 60 points of room above the dock after the gap and the margin.
    const PlacementContext c = context(Position::bottom, {0, 0, 1440, 828});
    EXPECT_EQ(maxContentSize(c), QSizeF(1424, 100));
    // The panel still sits 4 above the dock, reaching past the area's top.
    EXPECT_EQ(placementFrame(c, {300, 500}, {700, 10, 40, 40}), QRectF(570, 832, 300, 100));
    EXPECT_EQ(maxContentSize(context(Position::left, {0, 0, 70, 900})), QSizeF(1424, 884));
    PlacementContext free = context(Position::bottom);
    free.freePositioner = true;
    free.visibleFrame = QRectF(0, 0, 100, 50);
    EXPECT_EQ(maxContentSize(free), QSizeF(84, 34));  // no floor with a free positioner
}

TEST(PanelPlacementTest, ChildPanelsOpenBesideTheirParent) {
    // A right dock always opens to the left, a left dock to the right.
    EXPECT_EQ(childPanelSide(Position::right, kArea, {600, 300, 200, 200}, 150, 4), true);
    EXPECT_EQ(childPanelSide(Position::left, kArea, {600, 300, 200, 200}, 150, 4), false);
    // Bottom: left only when the right has less room than the left and too little for the child.
    EXPECT_EQ(childPanelSide(Position::bottom, kArea, {1100, 100, 200, 200}, 300, 4), true);
    EXPECT_EQ(childPanelSide(Position::bottom, kArea, {1100, 100, 200, 200}, 100, 4), false);
    EXPECT_EQ(childPanelSide(Position::bottom, kArea, {100, 100, 200, 200}, 300, 4), false);
    EXPECT_EQ(childPanelSide(Position::bottom, kArea, {1100, 100, 200, 200}, 0, 4), std::nullopt);

    const QRectF main(600, 74, 300, 300);
    // Right of the parent, bottoms aligned.
    EXPECT_EQ(childPanelFrame(Position::bottom, kArea, main, main, {200, 100}, std::nullopt, false, 4),
              QRectF(904, 74, 200, 100));
    // Tops aligned on a top dock; on the left of the parent.
    EXPECT_EQ(childPanelFrame(Position::top, kArea, main, main, {200, 100}, std::nullopt, true, 4),
              QRectF(396, 274, 200, 100));
    // A source offset of 40 and a height of 100: y = M.minY - 10, then at least the margin.
    EXPECT_EQ(childPanelFrame(Position::bottom, kArea, main, main, {200, 100}, 40, false, 4).y(), 64);
    EXPECT_EQ(childPanelFrame(Position::bottom, kArea, {600, 2, 300, 300}, {600, 2, 300, 300}, {200, 100}, 40, false, 4).y(), 8);
    // Kept inside the area's margin on the right.
    EXPECT_EQ(childPanelFrame(Position::bottom, kArea, {1200, 74, 200, 300}, main, {200, 100}, std::nullopt, false, 4).x(), 1232);
}

TEST(PanelPlacementTest, AvailableSpaceNeverFallsBelowTheFloor) {
    EXPECT_EQ(availableSpace(Position::bottom, kArea, {600, 100, 300, 300}, 4), 588);
    EXPECT_EQ(availableSpace(Position::left, kArea, {1300, 100, 140, 300}, 4), 100);
    EXPECT_EQ(availableSpace(Position::right, kArea, {0, 100, 300, 300}, 4), 100);
}

TEST(PanelPlacementTest, TaskbarDocksUseTheFrameBelowTheMenuBar) {
    platform::Screen screen;
    screen.frame = QRectF(0, 0, 1440, 900);
    screen.visibleFrame = QRectF(0, 70, 1440, 806);
    EXPECT_EQ(panelScreenFrame(screen, DockStyle::floating), screen.visibleFrame);
    EXPECT_EQ(panelScreenFrame(screen, DockStyle::taskbar), QRectF(0, 0, 1440, 876));
}

// Through the coordinator: the screens of the simulated displays and the settings.
TEST(PanelCoordinatorPlacementTest, TwoDisplaysOfDifferentSizesClampToTheirOwnArea) {
    platform::test::SimScope sim{"two-displays"};
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator coordinator{screenMemory};
    const QList<platform::Screen> screens = sim.screens().screens();
    ASSERT_EQ(screens.size(), 2);
    const platform::Screen& main = screens[0];
    const platform::Screen& second = screens[1];
    ASSERT_EQ(main.visibleFrame, QRectF(0, 0, 1512, 950));
    ASSERT_EQ(second.visibleFrame, QRectF(1512, -258, 2560, 1440));

    const QSizeF size(400, 300);
    // Near the shared edge, each panel stays on its own display.
    EXPECT_EQ(coordinator.placementFrame(Position::bottom, main, size, {1490, 0, 20, 40}), QRectF(1112, 44, 400, 300));
    EXPECT_EQ(coordinator.placementFrame(Position::bottom, second, size, {1514, -258, 20, 40}),
              QRectF(1512, -214, 400, 300));
    // The larger display gives a larger maximum.
    EXPECT_EQ(coordinator.maxContentSize(Position::bottom, main), QSizeF(1496, 938));
    EXPECT_EQ(coordinator.maxContentSize(Position::bottom, second), QSizeF(2544, 1428));
    // A registered dock background on the second display only.
    coordinator.dockBackgroundFrames.insert(coordinator.screenKey(second), QRectF(2000, -258, 800, 80));
    EXPECT_EQ(coordinator.placementFrame(Position::bottom, second, size, {2400, -250, 40, 40}).y(), -174);
    EXPECT_EQ(coordinator.placementFrame(Position::bottom, main, size, {700, 0, 40, 40}).y(), 44);
}

TEST(PanelCoordinatorPlacementTest, TheUsersEdgePaddingIsTheGap) {
    platform::test::SimScope sim;
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator coordinator{screenMemory};
    const platform::Screen screen = sim.screens().screens().first();
    Defaults::standard().set(SettingsKeys::dockEdgePadding(), 10.0);
    EXPECT_EQ(coordinator.placementFrame(Position::bottom, screen, {300, 200}, {700, 10, 40, 40}).y(), 60);
    Defaults::standard().set(SettingsKeys::dockStyle(), DockStyle::taskbar);
    EXPECT_EQ(coordinator.panelScreenFrame(screen), ScreenFunctions::frameBelowMenuBar(screen));
}

}  // namespace
