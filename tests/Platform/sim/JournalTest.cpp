#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Journal.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::ValueList;
using platform::sim::Journal;

TEST(Journal, RecordsEffectsInOrderWithTheirUptime) {
    platform::VirtualClock clock;
    Journal journal(clock);
    journal.record("processes.launch", {{"path", "/usr/bin/open"}, {"arguments", ValueList{"-n", "/Applications/X.app"}}});
    clock.advance(250ms);
    journal.record("modal.alert", {{"message", "Quit?"}});
    journal.record("processes.launch", {{"path", "/usr/bin/killall"}});

    const auto all = journal.entries();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].at, 0ns);
    EXPECT_EQ(all[1].at, 250ms);
    EXPECT_EQ(all[1].kind, "modal.alert");

    const auto launches = journal.entries("processes.launch");
    ASSERT_EQ(launches.size(), 2);
    EXPECT_EQ(launches[1].fields.value("path"), platform::Value("/usr/bin/killall"));
    EXPECT_EQ(launches[0].fields.value("arguments"), platform::Value(ValueList{"-n", "/Applications/X.app"}));
    EXPECT_EQ(journal.count("processes.launch"), 2);
    EXPECT_EQ(journal.count("processes"), 0);

    journal.clear();
    EXPECT_TRUE(journal.entries().isEmpty());
}

}  // namespace
