#include "Corvalle/controls/SettingsRestart.h"
#include "Corvalle/controls/SettingsRestartDialog.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace corvalle {
namespace {

struct RecordingRestart : SettingsRestart {
    void restart() override { steps->append(QStringLiteral("restart")); }
    QStringList* steps;
};

class RestartDialogTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    QWidget window;
    QStringList steps;
    RecordingRestart restart;
    RestartDialogTest() { restart.steps = &steps; }
    SettingsRestartDialog dialog() {
        return {QStringLiteral("Restart to apply"), QStringLiteral("The dock style changes on restart."),
                [this] { steps.append(QStringLiteral("onRestart")); }, restart};
    }
};

TEST_F(RestartDialogTest, LaterChangesNothingAndAsksAgainNextTime) {
    sim.modal().answer(1000);
    EXPECT_FALSE(dialog().present(window));
    EXPECT_TRUE(steps.isEmpty());
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0].fields.value(QStringLiteral("buttons")), platform::Value(platform::ValueList{QStringLiteral("Later"), QStringLiteral("Restart")}));
    sim.modal().answer(1000);
    dialog().present(window);
    EXPECT_EQ(sim.journal().count(QStringLiteral("modal.alert")), 2);
}

// The dialog leaves starting the new instance, and ending this one, to the program's one
// restart: it never launches anything or quits by itself, so a failed start cannot end the
// program.
TEST_F(RestartDialogTest, RestartRunsTheCallersStepThenTheProgramsRestartOnly) {
    sim.modal().answer(1001);
    EXPECT_TRUE(dialog().present(window));
    EXPECT_EQ(steps, (QStringList{QStringLiteral("onRestart"), QStringLiteral("restart")}));
    EXPECT_EQ(sim.journal().count(QStringLiteral("processes.launch")), 0);
    EXPECT_FALSE(sim.platform().application().isTerminating());
}

}  // namespace
}  // namespace corvalle
