#include "VaroMint_Pro/systemwidgets/controlpanel/SystemAction.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimModalUI.h"
#include "Platform/test/SimScope.h"
#include "Platform/ui/Alert.h"
#include "Platform/ui/Constants.h"

#include <gtest/gtest.h>

namespace varomint {
namespace {

using namespace Qt::StringLiterals;
using platform::Value;
using platform::ValueList;

TEST(SystemActionTest, TheDrawerShowsLockRestartAndPowerOffInThisOrder) {
    platform::test::SimScope sim;
    const struct {
        SystemAction action;
        const char* raw;
        const char* tooltip;
        const char* symbol;
    } expected[] = {
        {SystemAction::lockScreen, "lockScreen", "Lock", "lock.fill"},
        {SystemAction::restart, "restart", "Restart", "arrow.clockwise"},
        {SystemAction::shutDown, "shutDown", "Power Off", "power"},
    };
    const auto all = allCases<SystemAction>();
    ASSERT_EQ(all.size(), std::size(expected));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].value, expected[i].action);
        EXPECT_EQ(toRaw(expected[i].action), QLatin1StringView(expected[i].raw));
        EXPECT_EQ(tooltip(expected[i].action), QLatin1StringView(expected[i].tooltip));
        EXPECT_EQ(symbolName(expected[i].action), QLatin1StringView(expected[i].symbol));
    }
}

// The actions on the simulated desktop: its alerts answer as scripted, its script tool hands
// the session statements to the simulated login session.
class SystemActionPerformTest : public ::testing::Test {
protected:
    // The script tool's argument lists, in order.
    QList<ValueList> scriptRuns() {
        QList<ValueList> out;
        for (const auto& e : sim.journal().entries(u"processes.launch"_s))
            if (e.fields.value(u"path"_s) == Value(u"/usr/bin/osascript"_s))
                out << e.fields.value(u"arguments"_s).list();
        return out;
    }
    platform::test::SimScope sim;
};

TEST_F(SystemActionPerformTest, LockingAsksNothingAndRunsItsScriptInTheBackground) {
    perform(sim.platform(), SystemAction::lockScreen);
    EXPECT_EQ(sim.journal().count(u"modal.alert"_s), 0);
    EXPECT_TRUE(scriptRuns().isEmpty());  // not on the main thread
    sim.exec().runUntilIdle();
    EXPECT_EQ(scriptRuns(), QList<ValueList>{(ValueList{
                                u"-e"_s,
                                uR"(tell application "System Events" to keystroke "q" using {command down, control down})"_s})});
    EXPECT_EQ(sim.journal().count(u"session.lockScreen"_s), 1);
}

TEST_F(SystemActionPerformTest, RestartAndShutDownRunOnlyWhenConfirmed) {
    const struct {
        SystemAction action;
        const char* message;
        const char* informative;
        const char* button;
        const char* script;
        const char* sessionEntry;
    } cases[] = {
        {SystemAction::restart, "Restart?", "Are you sure you want to restart your computer?", "Restart",
         R"(tell application "System Events" to restart)", "session.reboot"},
        {SystemAction::shutDown, "Shut Down?", "Are you sure you want to shut down your computer?", "Shut Down",
         R"(tell application "System Events" to shut down)", "session.powerOff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        sim.journal().clear();
        sim.modal().answer(platform::kAlertFirstButtonReturn + 1);
        perform(sim.platform(), c.action);
        sim.exec().runUntilIdle();
        const auto alerts = sim.journal().entries(u"modal.alert"_s);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].fields.value(u"message"_s), Value(QString::fromUtf8(c.message)));
        EXPECT_EQ(alerts[0].fields.value(u"informative"_s), Value(QString::fromUtf8(c.informative)));
        EXPECT_EQ(alerts[0].fields.value(u"style"_s), Value(int(platform::Alert::Style::warning)));
        EXPECT_EQ(alerts[0].fields.value(u"buttons"_s), Value(ValueList{QString::fromUtf8(c.button), u"Cancel"_s}));
        EXPECT_TRUE(scriptRuns().isEmpty());

        sim.modal().answer(platform::kAlertFirstButtonReturn);
        perform(sim.platform(), c.action);
        sim.exec().runUntilIdle();
        EXPECT_EQ(scriptRuns(), QList<ValueList>{(ValueList{u"-e"_s, QString::fromUtf8(c.script)})});
        EXPECT_EQ(sim.journal().count(QString::fromLatin1(c.sessionEntry)), 1);
    }
}

}  // namespace
}  // namespace varomint
