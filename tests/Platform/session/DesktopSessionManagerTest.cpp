#include "Platform/session/DesktopSessionManager.h"
#include "Platform/test/DBusMockProcess.h"

#include "support/PrivateSessionBus.h"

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
    struct Desktop {
        const char* fixture;
        QString service;
        QString rebootCall;
        QString powerOffCall;
    };
    const QList<Desktop> desktops{
        {"gnome_session_manager.py", u"org.gnome.SessionManager"_s, u"Reboot"_s, u"Shutdown"_s},
        {"xfce_session_manager.py", u"org.xfce.SessionManager"_s, u"Restart True"_s, u"Shutdown True"_s},
        // No second question, reboot or halt, the default mode.
        {"ksmserver.py", u"org.kde.ksmserver"_s, u"logout 0 1 -1"_s, u"logout 0 2 -1"_s},
    };
    for (const Desktop& d : desktops) {
        SCOPED_TRACE(d.fixture);
        DBusMockProcess manager({bus.address(), connection.name(),
                                 QStringLiteral(VAROMINT_FIXTURES_DIR "/dbusmock/") + QLatin1StringView(d.fixture),
                                 d.service});
        ASSERT_TRUE(manager.isReady());
        auto desktop = session(connection.name());
        EXPECT_TRUE(desktop.reboot());
        EXPECT_TRUE(manager.waitForCall(d.rebootCall)) << qPrintable(manager.calls().join(u'\n'));
        EXPECT_TRUE(desktop.powerOff());
        EXPECT_TRUE(manager.waitForCall(d.powerOffCall)) << qPrintable(manager.calls().join(u'\n'));
        EXPECT_TRUE(desktop.lockScreen());
        EXPECT_EQ(machine, QStringList{u"lock"_s});
        machine.clear();
    }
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
