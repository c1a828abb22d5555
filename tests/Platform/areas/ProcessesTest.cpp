#include "Platform/process/ExecutableProgram.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/process/RealProcesses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using platform::executableProgram;
using platform::ProgramCall;
using platform::RealProcesses;
using platform::RunOptions;
using platform::RunResult;

RunOptions capture(platform::Duration timeout = 10s) { return RunOptions{true, timeout}; }

class RealProcessesTest : public ::testing::Test {
protected:
    void allow(const QString& path) { ASSERT_TRUE(processes.programs().registerProgram(path, executableProgram(path))); }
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
    EXPECT_FALSE(processes.programs().registerProgram(QStringLiteral("bin/echo"), executableProgram(QStringLiteral("/bin/echo"))));
    EXPECT_FALSE(processes.run(QStringLiteral("bin/echo"), {}, capture()).launched);
}

TEST_F(RealProcessesTest, ReportsExitStatusAndCapturedOutput) {
    for (const char* p : {"/bin/true", "/bin/false", "/bin/echo"}) allow(QString::fromUtf8(p));
    const struct {
        const char* path;
        QStringList arguments;
        bool captureStdout;
        int exitStatus;
        QByteArray output;
    } cases[] = {
        {"/bin/true", {}, true, 0, ""},
        {"/bin/false", {}, true, 1, ""},
        {"/bin/echo", {QStringLiteral("hello"), QStringLiteral("world")}, true, 0, "hello world\n"},
        {"/bin/echo", {QStringLiteral("not captured")}, false, 0, ""},
    };
    for (const auto& c : cases) {
        const RunResult result = processes.run(QString::fromUtf8(c.path), c.arguments, RunOptions{c.captureStdout, 10s});
        EXPECT_TRUE(result.launched) << c.path;
        EXPECT_FALSE(result.timedOut) << c.path;
        EXPECT_EQ(result.exitStatus, c.exitStatus) << c.path;
        EXPECT_EQ(result.standardOutput, c.output) << c.path;
    }
}

TEST_F(RealProcessesTest, ArgumentsReachTheProgramUnchanged) {
    allow(QStringLiteral("/usr/bin/printf"));
    // What a shell would split, expand or act on must arrive as the same bytes.
    const QStringList arguments{QStringLiteral("with space"), QStringLiteral("it's"), QStringLiteral("\"quoted\""),
                                QStringLiteral("$HOME"), QStringLiteral("*"), QStringLiteral("a; rm -rf x"),
                                QStringLiteral("`id`"), QStringLiteral(""), QStringLiteral("ünï")};
    const RunResult result =
        processes.run(QStringLiteral("/usr/bin/printf"), QStringList{QStringLiteral("<%s>\n")} + arguments, capture());
    ASSERT_TRUE(result.launched);
    EXPECT_EQ(result.exitStatus, 0);
    QByteArray expected;
    for (const QString& a : arguments) expected += "<" + a.toUtf8() + ">\n";
    EXPECT_EQ(result.standardOutput, expected);
}

TEST_F(RealProcessesTest, KillsAProgramThatOutlivesItsTimeLimit) {
    allow(QStringLiteral("/bin/sleep"));
    const RunResult result = processes.run(QStringLiteral("/bin/sleep"), {QStringLiteral("60")}, capture(200ms));
    EXPECT_TRUE(result.launched);
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.exitStatus, -1);

    const RunResult quick = processes.run(QStringLiteral("/bin/sleep"), {QStringLiteral("0")}, capture(10s));
    EXPECT_FALSE(quick.timedOut);
    EXPECT_EQ(quick.exitStatus, 0);
}

TEST_F(RealProcessesTest, RunsFromAThreadWithoutAnEventLoop) {
    allow(QStringLiteral("/bin/echo"));
    RunResult result;
    std::thread worker([&] { result = processes.run(QStringLiteral("/bin/echo"), {QStringLiteral("from a worker")}, capture()); });
    worker.join();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardOutput, "from a worker\n");
}

TEST_F(RealProcessesTest, AMissingExecutableFailsToLaunch) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("not-there"));
    allow(missing);
    EXPECT_FALSE(processes.run(missing, {}, capture()).launched);
    EXPECT_FALSE(processes.launchDetached(missing, {}));
}

TEST_F(RealProcessesTest, LaunchesDetached) {
    allow(QStringLiteral("/bin/true"));
    EXPECT_TRUE(processes.launchDetached(QStringLiteral("/bin/true"), {}));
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
