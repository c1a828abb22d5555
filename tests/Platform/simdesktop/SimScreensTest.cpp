#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Desktop.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using platform::CGError;

// two-displays: the main one 1512x982 at (0, 0) with a 32-point camera housing; the second
// 2560x1440 at (1512, -200), its top 200 points above the main display's.
TEST(SimScreens, FramesAreFlippedAndVisibleFramesLeaveOutTheMenuBarAndInsets) {
    platform::test::SimScope sim{"two-displays"};
    const QList<platform::Screen> screens = sim.platform().screens().screens();
    ASSERT_EQ(screens.size(), 2);
    EXPECT_EQ(screens[0].displayNumber, 1u);
    EXPECT_EQ(screens[0].frame, QRectF(0, 0, 1512, 982));
    EXPECT_EQ(screens[0].visibleFrame, QRectF(0, 0, 1512, 950));  // the housing is taller than the menu bar
    EXPECT_EQ(screens[0].backingScaleFactor, 2.0);
    EXPECT_EQ(screens[1].displayNumber, 2u);
    EXPECT_EQ(screens[1].frame, QRectF(1512, 982 - (-200) - 1440, 2560, 1440));
    EXPECT_EQ(screens[1].visibleFrame, screens[1].frame);  // no menu bar off the main display
    EXPECT_NE(screens[0].objectId, screens[1].objectId);
    EXPECT_EQ(sim.platform().screens().mainScreen(), screens[0]);
}

TEST(SimScreens, DisplayCallsAnswerPerDisplayAndZeroForAnUnknownOne) {
    platform::test::SimScope sim{"two-displays"};
    platform::Screens& s = sim.platform().screens();
    EXPECT_EQ(s.mainDisplayID(), 1u);
    EXPECT_EQ(s.displayBounds(2), QRectF(1512, -200, 2560, 1440));
    EXPECT_EQ(s.vendorNumber(2), 4268u);
    EXPECT_EQ(s.modelNumber(2), 41150u);
    EXPECT_EQ(s.serialNumber(2), 808600652u);
    EXPECT_EQ(s.displayUUID(1), QStringLiteral("37D8832A-2D66-02CA-B9F7-8F30A301B230"));
    EXPECT_EQ(s.displayBounds(9), QRectF());
    EXPECT_EQ(s.vendorNumber(9), 0u);
    EXPECT_FALSE(s.displayUUID(9));
}

TEST(SimScreens, DisplaysWithRectListsTheTouchedDisplaysUpToTheLimit) {
    platform::test::SimScope sim{"two-displays"};
    struct Case {
        const char* what;
        QRectF rect;
        quint32 max;
        QList<quint32> displays;
    };
    const Case cases[] = {
        {"inside the main display", {100, 100, 50, 50}, 4, {1}},
        {"above the main display, on the second", {1600, -150, 50, 50}, 4, {2}},
        {"across the seam", {1500, 100, 50, 50}, 4, {1, 2}},
        {"across the seam, one at most", {1500, 100, 50, 50}, 1, {1}},
        {"off every display", {-500, -500, 50, 50}, 4, {}},
        {"no room", {100, 100, 50, 50}, 0, {}},
    };
    for (const Case& c : cases) {
        const auto [error, displays] = sim.platform().screens().displaysWithRect(c.rect, c.max);
        EXPECT_EQ(error, CGError::success) << c.what;
        EXPECT_EQ(displays, c.displays) << c.what;
    }
}

TEST(SimScreens, AChangeOfDisplaysMakesNewScreenObjectsAndIsReported) {
    platform::test::SimScope sim{"two-displays"};
    platform::Screens& s = sim.platform().screens();
    int changes = 0;
    auto subscription = s.onParametersChanged(sim.exec().main(), [&] { ++changes; });
    const QList<platform::Screen> before = s.screens();
    EXPECT_EQ(s.screens(), before);  // stable while nothing changes

    QList<platform::sim::DisplayState> displays = sim.desktop().displays();
    displays.removeLast();
    sim.desktop().setDisplays(displays);
    sim.exec().runUntilIdle();
    EXPECT_EQ(changes, 1);
    const QList<platform::Screen> after = s.screens();
    ASSERT_EQ(after.size(), 1);
    EXPECT_NE(after[0].objectId, before[0].objectId);
    EXPECT_EQ(after[0].frame, before[0].frame);
}

}  // namespace
