// Restart and Shut Down of the running program go through the desktop's session manager, which
// asks the applications to save their work; logind is asked only when no session manager runs.

#include "DockProgramFixture.h"

#include "Platform/sim/SimModalUI.h"
#include "Platform/test/DBusMockProcess.h"
#include "Platform/test/LogindMock.h"
#include "Platform/ui/Constants.h"
#include "VaroMint_Pro/systemwidgets/controlpanel/SystemAction.h"
#include "support/PrivateSessionBus.h"

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using platform::test::DBusMockProcess;
using platform::test::LogindMock;
using varomint::SystemAction;
using varomint::test::PrivateSessionBus;

// One private bus standing in for both the system bus (logind) and the session bus (the
// desktop's session manager); made before the simulated desktop, which is given its name.
struct DesktopBuses {
    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-program-session-manager"_s};
};

class SessionManagerProgramTest : protected DesktopBuses, public DockProgramTest {
protected:
    SessionManagerProgramTest() : DockProgramTest(busOptions(connection.name())) {}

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
        options.sessionManagerBus = connectionName;
        return options;
    }

    void startGnomeSessionManager() {
        gnome = std::make_unique<DBusMockProcess>(DBusMockProcess::Options{
            bus.address(), connection.name(), QStringLiteral(VAROMINT_FIXTURES_DIR "/dbusmock/gnome_session_manager.py"),
            u"org.gnome.SessionManager"_s});
        ASSERT_TRUE(gnome->isReady()) << "the session manager stand-in did not start";
    }

    // The drawer's button for `action` is clicked and its question answered with the first button.
    void confirm(SystemAction action) {
        sim.modal().answer(platform::kAlertFirstButtonReturn);
        varomint::perform(sim.platform(), action);
        settle();
    }

    std::unique_ptr<LogindMock> logind;
    std::unique_ptr<DBusMockProcess> gnome;
};

TEST_F(SessionManagerProgramTest, RestartAndShutDownGoThroughTheSessionManagerAndLockingThroughLogind) {
    ASSERT_NO_FATAL_FAILURE(startGnomeSessionManager());
    confirm(SystemAction::restart);
    EXPECT_TRUE(gnome->waitForCall(u"Reboot"_s));
    confirm(SystemAction::shutDown);
    EXPECT_TRUE(gnome->waitForCall(u"Shutdown"_s));
    // The lock arrives after anything asked before it.
    varomint::perform(sim.platform(), SystemAction::lockScreen);
    settle();
    ASSERT_TRUE(logind->waitForCall(u"LockSession \"auto\""_s));
    EXPECT_EQ(logind->calls().filter(u"Reboot"_s), QStringList());
    EXPECT_EQ(logind->calls().filter(u"PowerOff"_s), QStringList());
}

TEST_F(SessionManagerProgramTest, WithoutASessionManagerLogindRestartsAndPowersOff) {
    confirm(SystemAction::restart);
    EXPECT_TRUE(logind->waitForCall(u"Reboot True"_s));
    confirm(SystemAction::shutDown);
    EXPECT_TRUE(logind->waitForCall(u"PowerOff True"_s));
}

}  // namespace
