#include "Platform/session/DesktopSessionManager.h"
#include "Platform/test/DBusMockProcess.h"

#include "fixtures/mpris/PrivateSessionBus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using platform::test::DBusMockProcess;
using varomint::test::PrivateSessionBus;

// The machine's login manager, counting what reaches it.
class MachineSession final : public platform::LoginSession {
public:
    explicit MachineSession(QStringList& requests) : requests_(requests) {}
    bool lockScreen() override { return note(u"lock"_s); }
    bool reboot() override { return note(u"reboot"_s); }
    bool powerOff() override { return note(u"powerOff"_s); }

private:
    bool note(const QString& what) {
        requests_ << what;
        return true;
    }
    QStringList& requests_;
};

class DesktopSessionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(DBusMockProcess::isInstalled()) << "python3-dbusmock is not installed";
    }
    platform::DesktopSessionManager session(const QString& busName) {
        return platform::DesktopSessionManager(busName, std::make_unique<MachineSession>(machine));
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-session-manager-test"_s};
    QStringList machine;
};

TEST_F(DesktopSessionManagerTest, TheRunningSessionManagerRestartsAndPowersOffAndTheMachineOnlyLocks) {
    DBusMockProcess gnome({bus.address(), connection.name(),
                           QStringLiteral(VAROMINT_FIXTURES_DIR "/dbusmock/gnome_session_manager.py"),
                           u"org.gnome.SessionManager"_s});
    ASSERT_TRUE(gnome.isReady());
    auto desktop = session(connection.name());
    EXPECT_TRUE(desktop.reboot());
    EXPECT_TRUE(gnome.waitForCall(u"Reboot"_s));
    EXPECT_TRUE(desktop.powerOff());
    EXPECT_TRUE(gnome.waitForCall(u"Shutdown"_s));
    EXPECT_TRUE(desktop.lockScreen());
    EXPECT_EQ(machine, QStringList{u"lock"_s});
}

TEST_F(DesktopSessionManagerTest, WithoutASessionManagerOrSessionBusTheMachineDoesEverything) {
    auto emptyBus = session(connection.name());
    EXPECT_TRUE(emptyBus.reboot());
    EXPECT_TRUE(emptyBus.powerOff());
    auto noBus = session(QString());
    EXPECT_TRUE(noBus.reboot());
    EXPECT_EQ(machine, (QStringList{u"reboot"_s, u"powerOff"_s, u"reboot"_s}));
}

}  // namespace
