#include "TrackerFixture.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

using quellarix::WindowEvent;

TEST_F(TrackerTest, NotificationBannerChurnIsDebounced) {
    startSettled();
    sim.desktop().openWindow(301, window(3011, "Banner"));
    advance(1s);
    EXPECT_EQ(eventsOf<WindowEvent::NotificationBannerChanged>().size(), 1u);
}

}  // namespace
}  // namespace tracking_test
