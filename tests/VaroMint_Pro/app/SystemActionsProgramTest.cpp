#include "DockProgramFixture.h"

#include "Platform/sim/SimModalUI.h"
#include "Platform/test/LogindMock.h"
#include "Platform/ui/Constants.h"
#include "VaroMint_Pro/systemwidgets/controlpanel/SystemAction.h"
#include "fixtures/mpris/TestPlayerProcess.h"
#include "support/PrivateSessionBus.h"

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using platform::test::LogindMock;
using varomint::SystemAction;
using varomint::test::PrivateSessionBus;

// A system bus of the test's own with python-dbusmock's logind on it; made before the simulated
// desktop, whose login session is given the connection's name.
struct LoginBus {
    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-program-login"_s};
};

// The whole program on the desk, its script tool handing the session's statements to logind.
class SystemActionsProgramTest : protected LoginBus, public DockProgramTest {
protected:
    SystemActionsProgramTest() : DockProgramTest(busOptions(connection.name())) {}

    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(LogindMock::isInstalled()) << "python3-dbusmock is not installed";
        logind = std::make_unique<LogindMock>(bus.address(), connection.name());
        ASSERT_TRUE(logind->isReady()) << "the logind stand-in did not start";
        launch();
        settle();
    }

    static platform::sim::SimPlatform::Options busOptions(const QString& connectionName) {
        platform::sim::SimPlatform::Options options;
        options.loginBus = connectionName;
        return options;
    }

    // The drawer's button for `action` is clicked; the script runs in the background.
    void press(SystemAction action) {
        varomint::perform(sim.platform(), action);
        settle();
    }

    std::unique_ptr<LogindMock> logind;
};

TEST_F(SystemActionsProgramTest, LockingReachesLogindWithoutAnAlert) {
    press(SystemAction::lockScreen);
    EXPECT_EQ(sim.journal().count(u"modal.alert"_s), 0);
    EXPECT_TRUE(logind->waitForCall(u"LockSession \"auto\""_s));
    EXPECT_EQ(logind->calls().filter(u"Reboot"_s), QStringList());
}

TEST_F(SystemActionsProgramTest, RestartAsksFirstAndOnlyTheFirstButtonReachesLogind) {
    sim.modal().answer(platform::kAlertFirstButtonReturn + 1);
    press(SystemAction::restart);
    ASSERT_EQ(sim.journal().count(u"modal.alert"_s), 1);
    EXPECT_EQ(sim.journal().entries(u"modal.alert"_s)[0].fields.value(u"message"_s), platform::Value(u"Restart?"_s));
    // Anything logind was asked would have been logged by now: the lock below arrives after it.
    press(SystemAction::lockScreen);
    ASSERT_TRUE(logind->waitForCall(u"LockSession \"auto\""_s));
    EXPECT_EQ(logind->calls().filter(u"Reboot"_s), QStringList());

    sim.modal().answer(platform::kAlertFirstButtonReturn);
    press(SystemAction::restart);
    EXPECT_TRUE(logind->waitForCall(u"Reboot True"_s));
    EXPECT_EQ(logind->calls().filter(u"PowerOff"_s), QStringList());

    sim.modal().answer(platform::kAlertFirstButtonReturn);
    press(SystemAction::shutDown);
    EXPECT_TRUE(logind->waitForCall(u"PowerOff True"_s));
}

}  // namespace
