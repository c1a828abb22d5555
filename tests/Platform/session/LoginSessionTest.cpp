#include "Platform/core/Platform.h"
#include "Platform/process/Processes.h"
#include "Platform/process/RealProcesses.h"
#include "Platform/session/Constants.h"
#include "Platform/session/LogindLoginSession.h"
#include "Platform/session/NoLoginSession.h"
#include "Platform/session/SessionScripts.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/test/LogindMock.h"
#include "Platform/test/SimScope.h"

#include "support/PrivateSessionBus.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using platform::SessionScript;
using platform::test::LogindMock;
using varomint::test::PrivateSessionBus;

const QString kTool = u"/usr/bin/osascript"_s;
const QString kLock = uR"(tell application "System Events" to keystroke "q" using {command down, control down})"_s;
const QString kRestart = uR"(tell application "System Events" to restart)"_s;
const QString kShutDown = uR"(tell application "System Events" to shut down)"_s;

TEST(SessionScriptTest, OnlyTheThreeSystemEventsStatementsAreSessionScripts) {
    const struct {
        const char* name;
        QStringList arguments;
        std::optional<SessionScript> expected;
    } cases[] = {
        {"lock", {u"-e"_s, kLock}, SessionScript::lockScreen},
        {"restart", {u"-e"_s, kRestart}, SessionScript::restart},
        {"shut down", {u"-e"_s, kShutDown}, SessionScript::shutDown},
        {"blanks and tabs around the line", {u"-e"_s, u" \t"_s + kRestart + u"\t "_s}, SessionScript::restart},
        {"another case", {u"-e"_s, kRestart.toUpper()}, std::nullopt},
        {"a newline is no blank", {u"-e"_s, kRestart + u"\n"_s}, std::nullopt},
        {"a second statement", {u"-e"_s, kRestart, u"-e"_s, u"beep"_s}, std::nullopt},
        {"a statement before", {u"-e"_s, u"beep"_s, u"-e"_s, kShutDown}, std::nullopt},
        {"values after it", {u"-e"_s, kShutDown, u"--"_s, u"x"_s}, std::nullopt},
        {"not a statement but a script file", {kRestart}, std::nullopt},
        {"another option", {u"-l"_s, kRestart}, std::nullopt},
        {"nearly the script", {u"-e"_s, uR"(tell application "System Events" to restart now)"_s}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::sessionScriptOf(c.arguments), c.expected) << c.name;
}

// A session that takes or refuses every request, counting them.
class CountingSession final : public platform::LoginSession {
public:
    explicit CountingSession(bool takes) : takes_(takes) {}
    bool lockScreen() override { return count(u"lock"_s); }
    bool reboot() override { return count(u"reboot"_s); }
    bool powerOff() override { return count(u"powerOff"_s); }
    QStringList requests;

private:
    bool count(const QString& what) {
        requests << what;
        return takes_;
    }
    bool takes_;
};

TEST(ScriptToolTest, SessionScriptsGoToTheSessionAndOtherScriptsDoNotLaunch) {
    platform::RealProcesses processes;
    CountingSession session(true);
    platform::registerScriptTool(processes, session);
    EXPECT_TRUE(processes.launchDetached(kTool, {u"-e"_s, kLock}));
    EXPECT_EQ(processes.run(kTool, {u"-e"_s, kShutDown}).exitStatus, 0);
    EXPECT_FALSE(processes.launchDetached(kTool, {u"-e"_s, u"do shell script \"reboot\""_s}));
    EXPECT_FALSE(processes.run(kTool, {u"-e"_s, u"tell application \"Finder\" to empty trash"_s}).launched);
    EXPECT_EQ(session.requests, (QStringList{u"lock"_s, u"powerOff"_s}));
}

TEST(ScriptToolTest, ARefusedRequestFailsToLaunchAndOtherScriptsGoToTheirHandler) {
    platform::RealProcesses processes;
    CountingSession session(false);
    QList<QStringList> others;
    platform::registerScriptTool(processes, session, [&others](const platform::ProgramCall& call) {
        others << call.arguments;
        platform::RunResult started;
        started.launched = true;
        return started;
    });
    EXPECT_FALSE(processes.launchDetached(kTool, {u"-e"_s, kRestart}));
    EXPECT_TRUE(processes.launchDetached(kTool, {u"-e"_s, u"beep"_s}));
    EXPECT_EQ(session.requests, QStringList{u"reboot"_s});
    EXPECT_EQ(others, QList<QStringList>{(QStringList{u"-e"_s, u"beep"_s})});

    platform::NoLoginSession none;
    platform::registerScriptTool(processes, none);
    EXPECT_FALSE(processes.launchDetached(kTool, {u"-e"_s, kLock}));
}

TEST(SimLoginSessionTest, TheSimulatedScriptToolJournalsTheSessionsRequests) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    platform::Processes& processes = sim.platform().processes();
    EXPECT_TRUE(processes.launchDetached(kTool, {u"-e"_s, kLock}));
    EXPECT_TRUE(processes.launchDetached(kTool, {u"-e"_s, kRestart}));
    EXPECT_TRUE(processes.launchDetached(kTool, {u"-e"_s, kShutDown}));
    // Other scripts only start on the simulated desktop, as before.
    EXPECT_TRUE(processes.launchDetached(kTool, {u"-e"_s, u"tell application \"Finder\" to empty trash"_s}));
    EXPECT_EQ(sim.journal().count(u"session.lockScreen"_s), 1);
    EXPECT_EQ(sim.journal().count(u"session.reboot"_s), 1);
    EXPECT_EQ(sim.journal().count(u"session.powerOff"_s), 1);
    EXPECT_EQ(sim.journal().count(u"processes.launch"_s), 4);
}

// The logind form against python-dbusmock's logind on a private bus.
class LogindLoginSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(connection.isConnected());
        ASSERT_TRUE(LogindMock::isInstalled()) << "python3-dbusmock is not installed";
        mock = std::make_unique<LogindMock>(bus.address(), connection.name());
        ASSERT_TRUE(mock->isReady()) << "the logind stand-in did not start";
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-logind-test"_s};
    std::unique_ptr<LogindMock> mock;
};

TEST_F(LogindLoginSessionTest, LocksTheCallersSessionAndRebootsAndPowersOffInteractively) {
    platform::LogindLoginSession session(connection.name());
    EXPECT_TRUE(session.lockScreen());
    EXPECT_TRUE(mock->waitForCall(u"LockSession \"auto\""_s));
    EXPECT_TRUE(session.reboot());
    EXPECT_TRUE(mock->waitForCall(u"Reboot True"_s));
    EXPECT_TRUE(session.powerOff());
    EXPECT_TRUE(mock->waitForCall(u"PowerOff True"_s));
}

TEST_F(LogindLoginSessionTest, TheSimulatedDesktopOnALoginBusHandsTheScriptsToLogind) {
    platform::sim::SimPlatform::Options options;
    options.loginBus = connection.name();
    platform::test::SimScope sim{options};
    platform::Processes& processes = sim.platform().processes();
    EXPECT_TRUE(processes.launchDetached(kTool, {u"-e"_s, u"  "_s + kRestart}));
    EXPECT_TRUE(mock->waitForCall(u"Reboot True"_s));
    EXPECT_EQ(sim.journal().count(u"session.reboot"_s), 0);
    processes.launchDetached(kTool, {u"-e"_s, u"tell application \"System Events\" to sleep"_s});
    EXPECT_TRUE(processes.launchDetached(kTool, {u"-e"_s, kLock}));
    EXPECT_TRUE(mock->waitForCall(u"LockSession \"auto\""_s));
    for (const QString& call : mock->calls()) EXPECT_FALSE(call.contains(u"Suspend"_s)) << call.toStdString();
}

TEST(LogindMissingTest, WithoutLogindEveryRequestIsRefused) {
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-logind-missing"_s};
    platform::LogindLoginSession onEmptyBus(connection.name());
    EXPECT_FALSE(onEmptyBus.lockScreen());
    EXPECT_FALSE(onEmptyBus.reboot());
    platform::LogindLoginSession unconnected(u"varomint-logind-not-connected"_s);
    EXPECT_FALSE(unconnected.powerOff());
}

}  // namespace
