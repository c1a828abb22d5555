#include "VaroMint_Pro/app/ApplicationRestart.h"

#include "Corvalle/controls/SettingsRestartDialog.h"

#include "Platform/app/Application.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/Faults.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The settings' restart question restarts through the program's one restart: a new instance
// that cannot be started is reported and this one keeps running.
TEST(ApplicationRestartTest, TheSettingsRestartThatCannotLaunchSaysSoAndKeepsRunning) {
    platform::test::SimScope sim;
    varomint::ApplicationRestart restart(sim.platform());
    QWidget window;
    int lastSteps = 0;
    const corvalle::SettingsRestartDialog dialog(QStringLiteral("Restart to apply"), QStringLiteral("The dock style changes on restart."),
                                                 [&] { ++lastSteps; }, restart);
    sim.faults().on("processes.launchDetached").fail().times(1);
    sim.modal().answer(1001);  // "Restart"
    sim.modal().answer(1000);  // the failure's "OK"
    EXPECT_TRUE(dialog.present(window));
    EXPECT_EQ(lastSteps, 1);
    const auto alerts = sim.journal().entries(QStringLiteral("modal.alert"));
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[1].fields.value(QStringLiteral("message")), platform::Value(QStringLiteral("Could Not Restart")));
    EXPECT_FALSE(sim.platform().application().isTerminating());
}

}  // namespace
