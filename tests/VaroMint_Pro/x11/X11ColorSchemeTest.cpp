// The built program's "System" appearance on the test's X server follows the desktop's colour
// scheme, as the desktop portal on its session bus (a stand-in of the test's) tells it.

#include "Platform/test/DBusMockProcess.h"
#include "ScriptBusCall.h"
#include "TrayedProgram.h"

#include "support/PrivateSessionBus.h"

#include <QDBusMessage>
#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using platform::test::DBusMockProcess;
using varomint::test::ChildProcess;
using varomint::test::PrivateSessionBus;
using varomint::test::waitFor;

class X11ColorSchemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
        ASSERT_TRUE(DBusMockProcess::isInstalled()) << "python3-dbusmock is installed";
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(server.ok());
        ASSERT_FALSE(xcb_connection_has_error(c_));
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        ASSERT_TRUE(home.writeSettings({{u"hasCompletedOnboarding"_s, platform::Value(true)}}));
        portal = std::make_unique<DBusMockProcess>(DBusMockProcess::Options{
            bus.address(), caller.name(), QStringLiteral(VAROMINT_FIXTURES_DIR "/dbusmock/portal_settings.py"),
            u"org.freedesktop.portal.Desktop"_s});
        ASSERT_TRUE(portal->isReady()) << "the portal stand-in did not start";
    }
    void TearDown() override {
        if (c_) xcb_disconnect(c_);
    }

    // The desktop's user picks a scheme (1 dark, 2 light); the portal announces it.
    void setScheme(uint scheme) {
        QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s,
                                                           u"/org/freedesktop/portal/desktop"_s,
                                                           u"com.varomintpro.test.PortalSettings"_s, u"SetColorScheme"_s);
        call.setArguments({scheme});
        ASSERT_EQ(caller.bus().call(call).type(), QDBusMessage::ReplyMessage);
    }
    std::unique_ptr<ChildProcess> startProgram() {
        return ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {},
                                          varomint::test::scriptedProgramEnvironment(home, x.display(), bus.address()));
    }
    // How light the settings window is on the screen, from 0 (black) to 1 (white).
    double windowLightness(const QRect& window) {
        const QImage pixels = varomint::test::rootPixels(c_, window);
        double sum = 0;
        int n = 0;
        for (int row = 0; row < pixels.height(); row += 9)
            for (int column = 0; column < pixels.width(); column += 9, ++n) sum += pixels.pixelColor(column, row).lightnessF();
        return n ? sum / n : -1;
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection caller{bus.address(), u"x11-color-scheme"_s};
    std::unique_ptr<DBusMockProcess> portal;
    varomint::test::XSession x;
    varomint::test::Server server{x.display()};
    xcb_connection_t* c_ = xcb_connect(qPrintable(x.display()), nullptr);
    varomint::test::ProgramHome home;
};

TEST_F(X11ColorSchemeTest, TheSettingsWindowIsDarkUnderADarkSchemeAndFollowsAChangeToLight) {
    ASSERT_NO_FATAL_FAILURE(setScheme(1));
    const std::unique_ptr<ChildProcess> program = startProgram();
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(server.settledDock(program->processId())) << "the program maps its dock";
    // A second start hands over to the running program, which opens its settings window.
    const std::unique_ptr<ChildProcess> second = startProgram();
    ASSERT_NE(second, nullptr);
    std::optional<QRect> window;
    ASSERT_TRUE(waitFor([&] { return (window = server.managedWindow(program->processId(), "VaroMint Pro")).has_value(); },
                        20s))
        << "the settings window opens";
    EXPECT_EQ(second->waitForExit(20s), 0);
    EXPECT_TRUE(waitFor([&] { return windowLightness(*window) < 0.35; }, 10s))
        << "the window is drawn dark; its lightness is " << windowLightness(*window);
    std::this_thread::sleep_for(500ms);  // for the picture: drawn whole
    x.screenshot(u"settings-window-dark-scheme"_s);

    ASSERT_NO_FATAL_FAILURE(setScheme(2));
    EXPECT_TRUE(waitFor([&] { return windowLightness(*window) > 0.6; }, 10s))
        << "the window follows the change to light; its lightness is " << windowLightness(*window);
    std::this_thread::sleep_for(500ms);
    x.screenshot(u"settings-window-light-scheme"_s);
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
