#include "TrackerFixture.h"

#include <gtest/gtest.h>

namespace tracking_test {
namespace {

TEST_F(TrackerTest, WatcherAttachIsAbandonedAfterFiveRetries) {
    startSettled();
    auto refusing = app(720, "com.example.Stubborn", {window(7201, "Main")});
    refusing.ax.refuses = {QStringLiteral("AXWindowCreated")};
    sim.desktop().launchApplication(refusing);
    advance(60s);
    EXPECT_GE(countLogs("AX watcher setup deferred", "pid=720, reason=applicationLaunched"), 1);
    ASSERT_GE(countLogs("AX watcher setup abandoned after 5 attempts", "pid=720"), 1);
    EXPECT_EQ(countLogs("AX watcher attached on retry", "pid=720"), 0);

    // Once abandoned, a later failing attach is given up at once.
    logs.clear();
    sim.desktop().activateApplication(720);
    advance(100ms);
    EXPECT_EQ(countLogs("AX watcher setup deferred", "pid=720, reason=applicationActivated"), 1);
    EXPECT_EQ(countLogs("AX watcher setup abandoned after 5 attempts", "pid=720"), 1);
}

TEST_F(TrackerTest, WatcherAttachedOnRetryRetracks) {
    startSettled();
    auto slow = app(730, "com.example.Slow", {window(7301, "Main")});
    slow.ax.refuses = {QStringLiteral("AXWindowCreated")};
    sim.desktop().launchApplication(slow);
    advance(500ms);
    slow.ax.refuses = {};
    sim.desktop().updateApplication(slow);
    advance(5s);
    EXPECT_EQ(countLogs("AX watcher attached on retry", "pid=730, attempt=1"), 1);
}

}  // namespace
}  // namespace tracking_test
