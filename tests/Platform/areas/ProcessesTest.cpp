#include "Platform/process/ProgramTable.h"
#include "Platform/process/RealProcesses.h"


#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::ProgramCall;
using platform::RealProcesses;
using platform::RunOptions;
using platform::RunResult;

RunOptions capture(platform::Duration timeout = 10s) { return RunOptions{true, timeout}; }

class RealProcessesTest : public ::testing::Test {
protected:
    // A program of the table that answers as `echo` would.
    static RunResult echo(const ProgramCall& call) {
        RunResult r;
        r.launched = true;
        r.exitStatus = 0;
        if (call.captureStdout) r.standardOutput = call.arguments.join(QLatin1Char(' ')).toUtf8() + '\n';
        return r;
    }
    void allow(const QString& path) { ASSERT_TRUE(processes.programs().registerProgram(path, echo)); }
    RealProcesses processes;
};

TEST_F(RealProcessesTest, OnlyProgramsInTheTableStart) {
    allow(QStringLiteral("/bin/echo"));
    for (const char* path : {"/bin/true", "/bin/../bin/echo", "echo", "", "/bin/echo/"}) {
        const RunResult result = processes.run(QString::fromUtf8(path), {QStringLiteral("x")}, capture());
        EXPECT_FALSE(result.launched) << path;
        EXPECT_TRUE(result.standardOutput.isEmpty()) << path;
        EXPECT_FALSE(processes.launchDetached(QString::fromUtf8(path), {})) << path;
    }
    EXPECT_TRUE(processes.run(QStringLiteral("/bin/echo"), {QStringLiteral("x")}, capture()).launched);

    processes.programs().unregisterProgram(QStringLiteral("/bin/echo"));
    EXPECT_FALSE(processes.run(QStringLiteral("/bin/echo"), {}, capture()).launched);
}

TEST_F(RealProcessesTest, TableRefusesRelativePaths) {
    EXPECT_FALSE(processes.programs().registerProgram(QStringLiteral("bin/echo"), echo));
    EXPECT_FALSE(processes.run(QStringLiteral("bin/echo"), {}, capture()).launched);
}

TEST_F(RealProcessesTest, InProcessHandlersSeeTheCall) {
    std::vector<ProgramCall> calls;
    processes.programs().registerProgram(QStringLiteral("/usr/bin/defaults"), [&](const ProgramCall& call) {
        calls.push_back(call);
        RunResult r;
        r.launched = true;
        r.exitStatus = 0;
        r.standardOutput = call.captureStdout ? "1\n" : "";
        return r;
    });
    const RunResult result = processes.run(QStringLiteral("/usr/bin/defaults"),
                                           {QStringLiteral("read"), QStringLiteral("com.apple.dock"), QStringLiteral("autohide")},
                                           capture(3s));
    EXPECT_EQ(result.standardOutput, "1\n");
    EXPECT_TRUE(processes.launchDetached(QStringLiteral("/usr/bin/defaults"), {QStringLiteral("x")}));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].executable, QStringLiteral("/usr/bin/defaults"));
    EXPECT_EQ(calls[0].arguments, (QStringList{QStringLiteral("read"), QStringLiteral("com.apple.dock"), QStringLiteral("autohide")}));
    EXPECT_FALSE(calls[0].detached);
    EXPECT_EQ(calls[0].timeout, platform::Duration(3s));
    EXPECT_TRUE(calls[1].detached);
}

TEST(RunOptions, DefaultTimeLimitIsTenSeconds) {
    EXPECT_EQ(RunOptions{}.timeout, platform::Duration(10s));
    EXPECT_FALSE(RunOptions{}.captureStdout);
}

}  // namespace
