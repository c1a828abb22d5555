#include "ActionButtonFixture.h"

#include "Platform/bundle/Bundle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/process/Constants.h"
#include "Platform/sim/FaultPoints.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/SimApplication.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/sim/SimProcesses.h"
#include "Platform/process/ProgramTable.h"
#include "VaroMint_Pro/dock/interaction/ActionButtonActionRunner.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"

namespace actionbuttons_test {
namespace {

using varomint::ActionButtonAction;
using varomint::ActionButtonActionRunner;
using varomint::DockExpansionState;

class ActionButtonActionRunnerTest : public ActionButtonTest {
protected:
    ActionButtonActionRunner runner{sim.platform(), {.openSettingsWindow = [this] { ++settingsOpened; }}};
    varomint::DockExpansionController expansion{nullptr, [](varomint::HapticIntensity) {}, [] { return true; }};
    int settingsOpened = 0;
    int completions = 0;

    void perform(const ActionButtonAction& action, bool confirms) {
        runner.perform(action, &expansion, confirms, [this] { ++completions; });
        sim.exec().runUntilIdle();
    }
    bool terminating() { return sim.application().isTerminating(); }
    QStringList alertMessages() {
        QStringList out;
        for (const auto& entry : sim.journal().entries(QStringLiteral("modal.alert")))
            out << entry.fields.value(QStringLiteral("message")).toString().value_or(QString());
        return out;
    }
};

TEST_F(ActionButtonActionRunnerTest, QuitAsksFirstOnlyWhenTheButtonSaysSo) {
    sim.bundles().setMainBundle(platform::Bundle(QStringLiteral("/Applications/VaroMint Pro.app"),
                                                 {{"CFBundleDisplayName", "VaroMint Pro Beta"}}));
    sim.modal().answer(1001);  // Cancel
    perform(ActionButtonAction::QuitApp{}, true);
    EXPECT_FALSE(terminating());
    EXPECT_EQ(alertMessages(), QStringList{"Quit VaroMint Pro Beta?"});
    const auto alert = sim.journal().entries(QStringLiteral("modal.alert")).front().fields;
    EXPECT_EQ(alert.value("informative").toString(), "Are you sure you want to quit VaroMint Pro Beta?");
    EXPECT_EQ(alert.value("buttons"), platform::Value(platform::ValueList{"Quit", "Cancel"}));

    perform(ActionButtonAction::QuitApp{}, false);
    EXPECT_TRUE(terminating());
    EXPECT_EQ(alertMessages().size(), 1) << "no second dialog";
    EXPECT_EQ(completions, 0);
}

TEST_F(ActionButtonActionRunnerTest, RestartStartsTheFixedScriptWithTheBundlePathAsItsOwnArgument) {
    platform::Bundle bundle(QStringLiteral("/opt/Varo Mint \"$(touch x)\"; rm -rf ~.app"), {});
    sim.bundles().setMainBundle(bundle);
    sim.modal().answer(1000);
    perform(ActionButtonAction::RestartApp{}, true);
    const QList<QStringList> shells = launches(QStringLiteral("/bin/sh"));
    ASSERT_EQ(shells.size(), 1);
    EXPECT_EQ(shells.front(), (QStringList{"-c", QString(platform::kRelaunchScript), QString(platform::kRelaunchShellName),
                                           bundle.bundlePath()}));
    EXPECT_TRUE(QString(platform::kRelaunchScript).contains(u"\"$1\"")) << "the parameter is quoted in the script";
    EXPECT_FALSE(QString(platform::kRelaunchScript).contains(u"Varo"));
    EXPECT_TRUE(terminating());
    EXPECT_EQ(completions, 0);
}

TEST_F(ActionButtonActionRunnerTest, ARestartThatCannotStartIsToldAndTheProgramKeepsRunning) {
    sim.faults().on(QString(platform::sim::kProcessesLaunchDetached)).fail();
    sim.modal().answer(1000);  // the "Could Not Restart" notice
    perform(ActionButtonAction::RestartApp{}, false);
    EXPECT_FALSE(terminating());
    EXPECT_EQ(alertMessages(), QStringList{"Could Not Restart"});
}

TEST_F(ActionButtonActionRunnerTest, AShortcutNameNeverReadsAsAnOptionOfTheTool) {
    struct Case {
        const char* name;
        QStringList arguments;
    };
    const Case cases[] = {
        {"Morning Routine", {"run", "Morning Routine"}},
        {" Lead blank ", {"run", " Lead blank "}},
        {"-", {"run", "--", "-"}},
        {"--help", {"run", "--", "--help"}},
        {"-o out", {"run", "--", "-o out"}},
        {"a-b", {"run", "a-b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActionButtonActionRunner::shortcutRunArguments(QString::fromUtf8(c.name)), c.arguments) << c.name;
}

TEST_F(ActionButtonActionRunnerTest, AShortcutStartsOffTheMainQueueAndTheCompletionRunsAtOnce) {
    sim.processes().programs().registerProgram(QStringLiteral("/usr/bin/shortcuts"), [](const platform::ProgramCall&) {
        return platform::RunResult{.launched = true};
    });
    runner.perform(ActionButtonAction::RunShortcut{QStringLiteral("-")}, &expansion, true, [this] { ++completions; });
    EXPECT_EQ(completions, 1) << "before the tool started";
    EXPECT_TRUE(launches(QStringLiteral("/usr/bin/shortcuts")).isEmpty());
    sim.exec().runUntilIdle();
    EXPECT_EQ(launches(QStringLiteral("/usr/bin/shortcuts")), (QList<QStringList>{{"run", "--", "-"}}));
    EXPECT_EQ(completions, 1);
}

TEST_F(ActionButtonActionRunnerTest, TheOtherActionsHaveTheirOutcomesAndNoCompletion) {
    perform(ActionButtonAction::OpenSettings{}, true);
    EXPECT_EQ(settingsOpened, 1);

    perform(ActionButtonAction::FileTrayInfo{}, true);
    EXPECT_EQ(expansion.state(), DockExpansionState::superExpanded);
    perform(ActionButtonAction::FileTrayInfo{}, true);
    EXPECT_EQ(expansion.state(), DockExpansionState::expanded);

    perform(ActionButtonAction::None{}, true);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(terminating());

    perform(ActionButtonAction::LaunchItem{varomint::DockItem(varomint::DockItem::Folder{QStringLiteral("/nowhere/at/all"), QStringLiteral("x")})}, true);
    EXPECT_EQ(completions, 1) << "also when nothing was opened";
}

TEST_F(ActionButtonActionRunnerTest, TheDisplayNameFallsBackFromDisplayNameToNameToTheProgramsOwn) {
    using platform::Bundle;
    EXPECT_EQ(ActionButtonActionRunner::currentAppDisplayName(
                  Bundle({}, {{"CFBundleDisplayName", "Shown"}, {"CFBundleName", "Named"}})),
              "Shown");
    EXPECT_EQ(ActionButtonActionRunner::currentAppDisplayName(Bundle({}, {{"CFBundleName", "Named"}})), "Named");
    EXPECT_EQ(ActionButtonActionRunner::currentAppDisplayName(Bundle({}, {{"CFBundleDisplayName", 3}})),
              "VaroMint Pro");
}

}  // namespace
}  // namespace actionbuttons_test
