#include "Quellarix/windowserver/ScreenCoordinates.h"

#include "Platform/sim/DisplayState.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <gtest/gtest.h>

namespace {

using quellarix::ScreenCoordinates;

platform::sim::DisplayState display(quint32 id, QRectF bounds, bool main) {
    platform::sim::DisplayState d;
    d.id = id;
    d.bounds = bounds;
    d.main = main;
    return d;
}

TEST(ScreenCoordinatesTest, TwoScreensFlipAgainstTheMainDisplay) {
    platform::sim::Scenario scenario;
    scenario.displays = {display(2, {1512, -200, 2560, 1440}, false), display(1, {0, 0, 1512, 982}, true)};
    platform::test::SimScope sim(scenario);
    EXPECT_EQ(ScreenCoordinates::primaryScreenHeight(), 982);
    EXPECT_EQ(ScreenCoordinates::flipPoint({10, 20}), QPointF(10, 962));
    EXPECT_EQ(ScreenCoordinates::flipRect({1600, -100, 800, 500}), QRectF(1600, 582, 800, 500));
    const QRectF r(40, 60, 800, 500);
    EXPECT_EQ(ScreenCoordinates::flipRect(ScreenCoordinates::flipRect(r)), r);
    EXPECT_EQ(ScreenCoordinates::flip(r), ScreenCoordinates::flipRect(r));
}

TEST(ScreenCoordinatesTest, NoScreensFlipAgainstZero) {
    platform::test::SimScope sim(platform::sim::Scenario{});
    EXPECT_EQ(ScreenCoordinates::primaryScreenHeight(), 0);
    EXPECT_EQ(ScreenCoordinates::flipPoint({3, 4}), QPointF(3, -4));
}

}  // namespace
