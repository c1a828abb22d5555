// A snapshot of the process table answers as the table did when first asked, and asks it once.

#include "Platform/process/ProcessTableSnapshot.h"
#include "Platform/sim/SimProcessInfo.h"

#include <gtest/gtest.h>

namespace {

using platform::ProcessTableSnapshot;
using platform::sim::SimProcessInfo;

SimProcessInfo table() {
    SimProcessInfo::Values values;
    values.pid = 10;
    values.executablePath = QStringLiteral("/usr/bin/dock");
    values.processes = {{20, QStringLiteral("/usr/bin/xterm")}};
    values.details = {{20, SimProcessInfo::Process{.parentPid = 10, .arguments = {QStringLiteral("/usr/bin/xterm")}}}};
    return SimProcessInfo(values);
}

TEST(ProcessTableSnapshot, KeepsWhatTheTableFirstSaidOfEachProcessAbsenceIncluded) {
    SimProcessInfo processes = table();
    std::optional<ProcessTableSnapshot> snapshot(std::in_place, processes);
    EXPECT_EQ(snapshot->processRecord(20)->parentPid, 10);
    EXPECT_FALSE(snapshot->exists(30));
    EXPECT_FALSE(snapshot->executablePath(30).has_value());
    EXPECT_EQ(snapshot->allPids().size(), 2);

    // The table changes under the snapshot: the xterm is re-parented, another process starts.
    processes.setProcessDetails(20, SimProcessInfo::Process{.parentPid = 1});
    processes.setProcess(30, QStringLiteral("/usr/bin/top"));
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(snapshot->processRecord(20)->parentPid, 10);
        EXPECT_FALSE(snapshot->exists(30));
        EXPECT_FALSE(snapshot->executablePath(30).has_value());
        EXPECT_EQ(snapshot->allPids().size(), 2);
    }
    EXPECT_EQ(processes.recordReads(20), 1);

    // The next snapshot sees the table as it is now.
    snapshot.emplace(processes);
    EXPECT_EQ(snapshot->processRecord(20)->parentPid, 1);
    EXPECT_TRUE(snapshot->exists(30));
    EXPECT_EQ(snapshot->executablePath(30), QStringLiteral("/usr/bin/top"));
    EXPECT_EQ(snapshot->allPids().size(), 3);
    EXPECT_EQ(processes.recordReads(20), 2);
}

}  // namespace
