#include "TrackerFixture.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

TEST_F(TrackerTest, ExclusionPurgesAndLiftingRetracks) {
    startSettled();
    tracker->setExcludedBundleIDs({QStringLiteral("com.apple.mail")});
    EXPECT_EQ(disappearedIDs(), (std::vector<quint32>{901, 902}));
    EXPECT_EQ(countLogs("App excluded from accessibility", "pid=412, purgedWindows=2"), 1);
    EXPECT_TRUE(tracker->repository().excludedPIDs().contains(412));
    EXPECT_TRUE(storedIDs(412).empty());

    // Events of an excluded process are ignored, activity included.
    clearRecords();
    sim.desktop().openWindow(412, window(903, "New"));
    advance(1s);
    EXPECT_TRUE(events.empty());

    tracker->setExcludedBundleIDs({});
    advance(1s);
    EXPECT_EQ(storedIDs(412), (std::vector<quint32>{901, 902, 903}));
}

}  // namespace
}  // namespace tracking_test
