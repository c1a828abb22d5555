// The built program's notification badges on a private X server and a session bus of the test's
// own: an application's count sent with the desktop's launcher API shows on its running tile
// while it is visible. The application is a test window of class "Scribble" with a desktop
// entry "org.varomint.Scribble".

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "support/FileContents.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using varomint::test::ChildProcess;
using varomint::test::PrivateSessionBus;
using varomint::test::waitFor;
using varomint::test::XSession;
namespace K = varomint::SettingsKeys;

constexpr auto kSender = "varomint-badges-sender"_L1;
// The dock's default look: 48-point icons 4 apart, the row 5 points inside the dock's ends, the
// trash last.
constexpr int kTile = 48;
constexpr int kSpacing = 4;
constexpr int kInset = 5;

// The badge's red: far from the test window's colour and the dock's greys.
bool isBadgeRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }

class BadgedProgram {
public:
    BadgedProgram() {
        ok_ = varomint::test::writeFile(home.filePath(u"data/applications/org.varomint.Scribble.desktop"_s),
                                        "[Desktop Entry]\nType=Application\nName=Scribble\nStartupWMClass=Scribble\n"
                                        "Exec=/bin/true\n");
    }
    ~BadgedProgram() {
        if (c_) xcb_disconnect(c_);
    }
    BadgedProgram(const BadgedProgram&) = delete;
    BadgedProgram& operator=(const BadgedProgram&) = delete;

    void start() {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
        ASSERT_TRUE(sender.isConnected());
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        ASSERT_TRUE(ok_) << "the stand-in's desktop entry is installed";
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        ASSERT_TRUE(home.writeSettings(
            {{K::enableNotificationBadges().name(), true}, {QStringLiteral("debugModeEnabled"), true}}));
        x.xdotool({u"mousemove"_s, u"5"_s, u"5"_s});
        QStringList environment = home.environment(x.display());
        environment.removeIf([](const QString& line) { return line.startsWith(u"DBUS_SESSION_BUS_ADDRESS="); });
        environment.append(u"DBUS_SESSION_BUS_ADDRESS="_s + bus.address());
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, environment);
        ASSERT_NE(program, nullptr);
        const std::optional<QRect> first = settledOutline(30s);
        ASSERT_TRUE(first) << "the program maps its dock";
        ASSERT_NE(x.startTestWindow(u"Scribble"_s, u"#c08040"_s, QRect(700, 250, 300, 200), 1, u"Scribble"_s), nullptr);
        ASSERT_TRUE(waitFor(
            [&] {
                const auto now = varomint::test::dockOutline(c_, program->processId());
                return now && now->width() > first->width();
            },
            20s))
            << "the running Scribble gets a tile";
        const std::optional<QRect> now = settledOutline(10s);
        ASSERT_TRUE(now);
        outline = *now;
    }

    std::optional<QRect> settledOutline(std::chrono::milliseconds timeout) {
        return varomint::test::settled([this] { return varomint::test::dockOutline(c_, program->processId()); }, timeout);
    }

    // The running Scribble's tile, the last one before the trash.
    QRect scribbleTile() const {
        const int right = outline.right() - kInset - (kTile + kSpacing);
        return {right - kTile + 1, outline.center().y() - kTile / 2, kTile, kTile};
    }

    // The red pixels over the tile's top-trailing quarter, where a badge stands.
    int redInBadgeCorner() const {
        const QRect tile = scribbleTile();
        const QRect corner(tile.center().x(), tile.top() - 8, tile.width() / 2 + 8, tile.height() / 2 + 8);
        const QImage pixels = varomint::test::rootPixels(c_, corner);
        int red = 0;
        for (int y = 0; y < pixels.height(); ++y)
            for (int px = 0; px < pixels.width(); ++px) red += isBadgeRed(pixels.pixel(px, y)) ? 1 : 0;
        return red;
    }

    void update(const QVariantMap& properties) {
        QDBusMessage signal = QDBusMessage::createSignal(u"/com/canonical/unity/launcherentry/1"_s,
                                                         u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s);
        signal << u"application://org.varomint.Scribble.desktop"_s << properties;
        ASSERT_TRUE(QDBusConnection(QString(kSender)).send(signal));
    }

    PrivateSessionBus bus;
    PrivateSessionBus::Connection sender{bus.address(), QString(kSender)};
    XSession x;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;
    QRect outline;

private:
    bool ok_ = false;
    xcb_connection_t* c_ = nullptr;
};

// A visible count of 3 puts a red badge on the running tile, and the debug log says the badge
// changed; hiding the count takes the badge away again.
TEST(X11DockBadges, ALauncherCountShowsOnTheRunningTileUntilHidden) {
    BadgedProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    const int before = run.redInBadgeCorner();

    ASSERT_NO_FATAL_FAILURE(run.update({{u"count"_s, QVariant::fromValue(qint64(3))}, {u"count-visible"_s, true}}));
    const bool shown = waitFor([&] { return run.redInBadgeCorner() > before + 40; }, 15s);
    run.x.screenshot(u"dock-badge-launcher-count"_s);
    EXPECT_TRUE(shown) << "a badge shows on Scribble's tile (red pixels: " << run.redInBadgeCorner() << ", before "
                       << before << ")";
    // The log is written behind the drawing.
    EXPECT_TRUE(waitFor([&] { return run.home.debugLog().contains(u"Badge changed"_s); }, 10s))
        << qPrintable(run.home.debugLog());

    ASSERT_NO_FATAL_FAILURE(run.update({{u"count-visible"_s, false}}));
    EXPECT_TRUE(waitFor([&] { return run.redInBadgeCorner() <= before + 5; }, 15s))
        << "the badge goes (red pixels: " << run.redInBadgeCorner() << ", before " << before << ")";
    run.x.screenshot(u"dock-badge-launcher-hidden"_s);
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
