#include "TrackerFixture.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

// Before any use was seen, the store lists windows as the window manager stacks them (the
// active window first), whatever order the start's scan found them in; a window used later
// goes before them all.
TEST_F(TrackerTest, WindowsNeverSeenUsedAreListedAsTheyAreStacked) {
    // Mail is active, Finder's window lies above its windows (as one kept above would).
    ASSERT_TRUE(sim.desktop().activateApplication(412));
    ASSERT_TRUE(sim.desktop().raiseWindow(901));
    ASSERT_TRUE(sim.desktop().raiseWindow(101));
    ASSERT_EQ(sim.desktop().frontmostPid(), 412);
    ASSERT_EQ(sim.desktop().focusedWindow(412), 901u);
    ASSERT_EQ(sim.desktop().windowOrder().mid(0, 3), (QList<quint32>{101, 901, 902}));
    const auto listed = [&] {
        std::vector<quint32> ids;
        for (const auto& w : tracker->repository().allWindows()) ids.push_back(w.id);
        return ids;
    };

    startSettled();
    EXPECT_EQ(listed(), (std::vector<quint32>{901, 101, 902}));

    advance(1s);
    tracker->emitWindowChanged(902, 412);
    EXPECT_EQ(listed(), (std::vector<quint32>{902, 901, 101}));
}

TEST_F(TrackerTest, LogLinesQuoteApplicationNamesAndTitlesAsTheyAre) {
    // Placeholders in outside text are never filled by the values after them.
    startSettled();
    platform::sim::ApplicationState evil = app(700, "com.example.Evil", {window(7001, "Report %5 %6 %7")});
    evil.name = QStringLiteral("Evil %3 %2");
    sim.desktop().launchApplication(evil);
    advance(2s);
    EXPECT_EQ(countLogs("Tracking application", "pid=700, name=Evil %3 %2, policy=0"), 1);
    EXPECT_GE(countLogs("Application tracked", "pid=700, name=Evil %3 %2, windows="), 1);
    EXPECT_GE(countLogs("SCK window accepted", "id=7001, app=Evil %3 %2, pid=700, title=Report %5 %6 %7, onScreen=true"), 1);
}

}  // namespace
}  // namespace tracking_test
