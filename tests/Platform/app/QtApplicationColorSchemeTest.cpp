// The system appearance follows the desktop's colour scheme: the desktop portal's setting,
// answered by a stand-in on a private bus, and its changes; without it the platform theme's.

#include "Platform/app/Constants.h"
#include "Platform/app/PortalColorScheme.h"
#include "Platform/app/QtApplication.h"
#include "Platform/test/DBusMockProcess.h"
#include "Platform/test/PrivatePulseServer.h"

#include "support/PrivateSessionBus.h"

#include <QApplication>
#include <QDBusMessage>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

using namespace Qt::StringLiterals;
using platform::QtApplication;
using platform::test::DBusMockProcess;
using platform::test::pumpUntil;
using varomint::test::PrivateSessionBus;

bool darkWindow() { return QApplication::palette().color(QPalette::Window).lightnessF() < 0.3; }
// The palette is the platform theme's, which Qt keeps following, rather than one of ours.
bool followsTheTheme() { return !QCoreApplication::testAttribute(Qt::AA_SetPalette); }
// Runs the event loop, where the portal's answers arrive, until `done` holds.
bool waitFor(const std::function<bool()>& done) {
    return pumpUntil(done, [] { QCoreApplication::processEvents(); });
}

class QtApplicationColorSchemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(DBusMockProcess::isInstalled()) << "python3-dbusmock is not installed";
    }
    void TearDown() override { QApplication::setPalette(saved); }

    void startPortal(uint scheme) {
        portal = std::make_unique<DBusMockProcess>(DBusMockProcess::Options{
            bus.address(), connection.name(), QStringLiteral(VAROMINT_FIXTURES_DIR "/dbusmock/portal_settings.py"),
            u"org.freedesktop.portal.Desktop"_s});
        ASSERT_TRUE(portal->isReady()) << "the portal stand-in did not start";
        ASSERT_NO_FATAL_FAILURE(setScheme(scheme));
    }
    // The desktop's user picks another scheme; the portal announces it.
    void setScheme(uint scheme) {
        QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s,
                                                           u"/org/freedesktop/portal/desktop"_s,
                                                           u"com.varomintpro.test.PortalSettings"_s, u"SetColorScheme"_s);
        call.setArguments({scheme});
        ASSERT_EQ(connection.bus().call(call).type(), QDBusMessage::ReplyMessage);
    }

    const QPalette saved = QApplication::palette();
    PrivateSessionBus bus;
    PrivateSessionBus::Connection connection{bus.address(), u"varomint-color-scheme-test"_s};
    std::unique_ptr<DBusMockProcess> portal;
};

TEST_F(QtApplicationColorSchemeTest, TheSystemAppearanceTakesThePortalsSchemeAndFollowsItsChanges) {
    ASSERT_NO_FATAL_FAILURE(startPortal(1));
    QtApplication application(connection.name());
    application.setAppearance({});
    EXPECT_TRUE(waitFor(darkWindow)) << "the portal's dark scheme is taken";

    struct Change {
        uint scheme;
        bool dark;
        bool theme;
    };
    // Light, no preference (the platform theme's palette), and dark again.
    for (const Change& change : {Change{2, false, false}, Change{0, false, true}, Change{1, true, false}}) {
        SCOPED_TRACE(change.scheme);
        ASSERT_NO_FATAL_FAILURE(setScheme(change.scheme));
        EXPECT_TRUE(waitFor([&] { return darkWindow() == change.dark && followsTheTheme() == change.theme; }));
    }
}

TEST_F(QtApplicationColorSchemeTest, AChosenAppearanceIsKeptWhateverThePortalSays) {
    using Scheme = platform::PortalColorScheme::Scheme;
    ASSERT_NO_FATAL_FAILURE(startPortal(1));
    QtApplication application(connection.name());
    // Hears the portal's announcements as the application does, to know when they are in.
    const platform::PortalColorScheme heard(connection.name(), {});
    ASSERT_TRUE(waitFor([&] { return heard.scheme() == Scheme::dark; }));
    for (const auto& [chosen, dark] : {std::pair{platform::kNSAppearanceNameAqua, false},
                                       std::pair{platform::kNSAppearanceNameDarkAqua, true}}) {
        SCOPED_TRACE(chosen.data());
        application.setAppearance(QString(chosen));
        EXPECT_EQ(darkWindow(), dark);
        for (const auto& [scheme, announced] : {std::pair{2u, Scheme::light}, std::pair{1u, Scheme::dark}}) {
            ASSERT_NO_FATAL_FAILURE(setScheme(scheme));
            ASSERT_TRUE(waitFor([&] { return heard.scheme() == announced; }));
            EXPECT_EQ(darkWindow(), dark);
        }
    }
}

TEST_F(QtApplicationColorSchemeTest, WithoutAPortalTheSystemAppearanceIsThePlatformThemes) {
    for (const QString& busName : {connection.name(), QString()}) {
        QtApplication application(busName);
        application.setAppearance(QString(platform::kNSAppearanceNameDarkAqua));
        ASSERT_TRUE(darkWindow());
        application.setAppearance({});
        EXPECT_TRUE(followsTheTheme());
        EXPECT_FALSE(darkWindow());
    }
}

}  // namespace
