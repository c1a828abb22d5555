#include "Platform/exec/Clock.h"
#include "Platform/process/Constants.h"
#include "Platform/process/ProgramTable.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/sim/SimProcesses.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using platform::Alert;
using platform::Application;
using platform::Duration;
using platform::ProgramCall;
using platform::RunOptions;
using platform::RunResult;
using platform::SavePanelOptions;
using platform::SavePanelResult;
using platform::Value;
using platform::ValueList;
using platform::ValueMap;
using platform::sim::Faults;
using platform::sim::Journal;
using platform::sim::SimApplication;
using platform::sim::SimModalUI;
using platform::sim::SimProcesses;

// A clock that moves only when told to.
class ManualClock : public platform::Clock {
public:
    QDateTime now() const override { return platform::referenceDate().addMSecs(elapsed.count() / 1'000'000); }
    Duration uptime() const override { return elapsed; }
    Duration continuous() const override { return elapsed; }
    Duration elapsed{};
};

class SimAreas : public ::testing::Test {
protected:
    ManualClock clock;
    Journal journal{clock};
    Faults faults;
};

// A program handler that answers like a program printing its arguments.
RunResult echoArguments(const ProgramCall& call) {
    RunResult r;
    r.launched = true;
    r.exitStatus = 0;
    if (call.captureStdout) r.standardOutput = call.arguments.join(QLatin1Char(' ')).toUtf8();
    return r;
}

class SimProcessesTest : public SimAreas {
protected:
    SimProcesses processes{journal, faults, [this](Duration d) { clock.elapsed += d; }};
    void SetUp() override {
        processes.programs().registerProgram(QStringLiteral("/usr/bin/open"), echoArguments);
    }
};

TEST_F(SimProcessesTest, JournalsEachStartWithItsArgv) {
    clock.elapsed = 5s;
    EXPECT_TRUE(processes.launchDetached(QStringLiteral("/usr/bin/open"),
                                         {QStringLiteral("-n"), QStringLiteral("/Applications/VaroMint Pro.app")}));
    const RunResult result = processes.run(QStringLiteral("/usr/bin/open"), {QStringLiteral("-R")}, RunOptions{true, 10s});
    EXPECT_EQ(result.standardOutput, "-R");

    const auto launches = journal.entries(QStringLiteral("processes.launch"));
    ASSERT_EQ(launches.size(), 2);
    EXPECT_EQ(launches[0].at, Duration(5s));
    EXPECT_EQ(launches[0].fields.value(QStringLiteral("path")), Value(QStringLiteral("/usr/bin/open")));
    EXPECT_EQ(launches[0].fields.value(QStringLiteral("arguments")),
              Value(ValueList{QStringLiteral("-n"), QStringLiteral("/Applications/VaroMint Pro.app")}));
    EXPECT_EQ(launches[0].fields.value(QStringLiteral("detached")), Value(true));
    EXPECT_EQ(launches[1].fields.value(QStringLiteral("detached")), Value(false));
}

TEST_F(SimProcessesTest, APathNotInTheTableFailsAndLeavesNoTrace) {
    EXPECT_FALSE(processes.launchDetached(QStringLiteral("/usr/bin/osascript"), {QStringLiteral("-e")}));
    EXPECT_FALSE(processes.run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("true")}).launched);
    EXPECT_EQ(journal.count(QStringLiteral("processes.launch")), 0);
}

TEST_F(SimProcessesTest, TheShellRunsTheFixedRelaunchScriptAndNothingElse) {
    platform::sim::registerShellPrograms(processes);
    const QStringList relaunch{QStringLiteral("-c"), QString(platform::kRelaunchScript),
                               QString(platform::kRelaunchShellName), QStringLiteral("/Applications/A \"B\".app")};
    EXPECT_EQ(processes.run(QStringLiteral("/bin/sh"), relaunch).exitStatus, 0);
    EXPECT_EQ(processes.run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("rm -rf ~")}).exitStatus,
              126);
    EXPECT_EQ(processes.run(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QString(platform::kRelaunchScript) + QStringLiteral("; true"),
                             QString(platform::kRelaunchShellName), QStringLiteral("/x")})
                  .exitStatus,
              126);
}

TEST_F(SimProcessesTest, FaultPointsFailDelayOrHangAStart) {
    faults.on(QStringLiteral("processes.launchDetached"))
        .where({{QStringLiteral("path"), QStringLiteral("/usr/bin/open")}})
        .fail()
        .times(1);
    EXPECT_FALSE(processes.launchDetached(QStringLiteral("/usr/bin/open"), {}));
    EXPECT_TRUE(processes.launchDetached(QStringLiteral("/usr/bin/open"), {}));
    EXPECT_EQ(journal.count(QStringLiteral("processes.launch")), 1);

    faults.on(QStringLiteral("processes.run")).delay(2s).times(1);
    EXPECT_TRUE(processes.run(QStringLiteral("/usr/bin/open"), {}).launched);
    EXPECT_EQ(clock.elapsed, Duration(2s));

    // A hanging program is killed at its time limit, which passes on the clock.
    faults.on(QStringLiteral("processes.run")).hang().times(1);
    const RunResult hung = processes.run(QStringLiteral("/usr/bin/open"), {}, RunOptions{true, 3s});
    EXPECT_TRUE(hung.launched);
    EXPECT_TRUE(hung.timedOut);
    EXPECT_EQ(clock.elapsed, Duration(5s));
}

TEST_F(SimAreas, ApplicationJournalsPolicyAndTerminationAfterItsHandlers) {
    SimApplication app(journal);
    app.setActivationPolicy(Application::ActivationPolicy::accessory);
    EXPECT_EQ(app.activationPolicy(), Application::ActivationPolicy::accessory);
    const auto policy = journal.entries(QStringLiteral("application.activationPolicy"));
    ASSERT_EQ(policy.size(), 1);
    EXPECT_EQ(policy[0].fields.value(QStringLiteral("policy")), Value(1));

    std::vector<int> order;
    auto a = app.onWillTerminate([&] {
        order.push_back(1);
        EXPECT_EQ(journal.count(QStringLiteral("application.terminate")), 0);
    });
    auto b = app.onWillTerminate([&] { order.push_back(2); });
    app.terminate();
    app.terminate();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(app.isTerminating());
    EXPECT_EQ(journal.count(QStringLiteral("application.terminate")), 1);
}

TEST_F(SimAreas, ModalAnswersAreScriptedAndEveryPresentationJournalled) {
    SimModalUI modal(journal);
    modal.answer(1001);
    modal.answerSavePanel(QStringLiteral("/Users/me/Desktop/VaroMintPro-Debug.log"));
    modal.cancelSavePanel();

    const Alert alert{QStringLiteral("No Logs Available"), QStringLiteral("Enable logging and use the app to generate logs."),
                      Alert::Style::informational, {QStringLiteral("OK"), QStringLiteral("Cancel")}};
    EXPECT_EQ(modal.runModal(alert), 1001);
    const SavePanelOptions options{QStringLiteral("VaroMintPro-Debug.log"), {QStringLiteral("public.plain-text")}};
    EXPECT_EQ(modal.runSavePanel(options), (SavePanelResult{1, QStringLiteral("/Users/me/Desktop/VaroMintPro-Debug.log")}));
    EXPECT_EQ(modal.runSavePanel(options), (SavePanelResult{0, std::nullopt}));
    EXPECT_TRUE(modal.unansweredModals().isEmpty());
    EXPECT_EQ(modal.pendingAnswers(), 0);

    const auto alerts = journal.entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].fields, (ValueMap{{QStringLiteral("message"), QStringLiteral("No Logs Available")},
                                          {QStringLiteral("informative"), QStringLiteral("Enable logging and use the app to generate logs.")},
                                          {QStringLiteral("style"), 1},
                                          {QStringLiteral("buttons"), ValueList{QStringLiteral("OK"), QStringLiteral("Cancel")}},
                                          {QStringLiteral("level"), 8},
                                          {QStringLiteral("sheet"), false},
                                          {QStringLiteral("customIcon"), false}}));
    const auto panels = journal.entries(QStringLiteral("modal.savePanel"));
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0].fields.value(QStringLiteral("name")), Value(QStringLiteral("VaroMintPro-Debug.log")));
    EXPECT_EQ(panels[0].fields.value(QStringLiteral("allowedContentTypes")), Value(ValueList{QStringLiteral("public.plain-text")}));
}

TEST_F(SimAreas, AModalWithoutAScriptedAnswerIsRecordedAsAViolation) {
    SimModalUI modal(journal);
    EXPECT_EQ(modal.runModal(Alert{QStringLiteral("Quit?"), {}, Alert::Style::warning, {}}), -1001);
    EXPECT_EQ(modal.runSavePanel(SavePanelOptions{QStringLiteral("backup.plist"), {}}), SavePanelResult{});
    EXPECT_EQ(modal.unansweredModals(),
              (QStringList{QStringLiteral("modal.alert: Quit?"), QStringLiteral("modal.savePanel: backup.plist")}));
    EXPECT_EQ(journal.count(QStringLiteral("modal.alert")), 1);
    modal.reset();
    EXPECT_TRUE(modal.unansweredModals().isEmpty());
}

}  // namespace
