// The built program's now-playing tile on the test's X server, following a media player on a
// session bus of the test's own.

#include "fixtures/mpris/TestPlayerProcess.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "support/PrivateSessionBus.h"
#include "support/PumpUntil.h"

#include <QDir>
#include <QImage>
#include <QUrl>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::PrivateSessionBus;
using varomint::test::TestPlayerProcess;
using varomint::test::XSession;

// A colour nothing else in the dock is drawn in: the test player's cover.
const QColor kCoverColor(255, 0, 255);

// The built program with its default settings (the now-playing stack leads the dock) on a
// private X server, its session bus the test's own.
class MediaProgram {
public:
    void start() {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon is installed";
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        QStringList environment = home.environment(x.display());
        environment.removeIf([](const QString& line) { return line.startsWith(u"DBUS_SESSION_BUS_ADDRESS="); });
        environment.append(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + bus.address());
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, environment);
        ASSERT_NE(program, nullptr);
    }
    ~MediaProgram() {
        if (c_) xcb_disconnect(c_);
    }

    // A cover of one colour in the program's home, as a "file:" address.
    QString cover() const {
        QDir().mkpath(home.filePath(QStringLiteral("Music")));
        const QString path = home.filePath(QStringLiteral("Music/cover.png"));
        QImage image(96, 96, QImage::Format_RGB32);
        image.fill(kCoverColor);
        EXPECT_TRUE(image.save(path));
        return QUrl::fromLocalFile(path).toString();
    }

    std::optional<QRect> outline() { return varomint::test::dockOutline(c_, program->processId()); }

    // Where the dock shows the cover's colour, in root coordinates; empty where it does not.
    QRect coverInDock() {
        const std::optional<QRect> dock = outline();
        if (!dock) return {};
        const QImage shown = varomint::test::rootPixels(c_, *dock);
        QRect found;
        for (int row = 0; row < shown.height(); ++row)
            for (int column = 0; column < shown.width(); ++column) {
                const QColor p = shown.pixelColor(column, row);
                if (std::abs(p.red() - kCoverColor.red()) + std::abs(p.green() - kCoverColor.green()) +
                        std::abs(p.blue() - kCoverColor.blue()) < 30)
                    found |= QRect(column, row, 1, 1);
            }
        return found.translated(dock->topLeft());
    }

    // Runs the test's own Qt events (the player's output) until `done` holds.
    static bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
        return varomint::test::pumpUntil(done, {}, timeout);
    }

    PrivateSessionBus bus;
    XSession x;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;

private:
    xcb_connection_t* c_ = nullptr;
};

// A player that starts once the dock is up shows its cover in the dock's now-playing tile; a
// click there reaches the player as play-pause, and once it quits the cover leaves the dock.
TEST(X11NowPlaying, APlayersCoverShowsInTheDockAndTheTileTellsItToPause) {
    MediaProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_TRUE(varomint::test::settled([&] { return run.outline(); }, 30s)) << "the program maps its dock";
    EXPECT_TRUE(run.coverInDock().isEmpty());
    TestPlayerProcess player({.busAddress = run.bus.address(),
                              .name = QStringLiteral("x11test"),
                              .identity = QStringLiteral("X11 Test Player"),
                              .desktopEntry = QStringLiteral("x11test")});
    ASSERT_TRUE(player.isReady());
    player.track(QStringLiteral("Night Drive"), QStringLiteral("Test Band"), QStringLiteral("Roads"),
                 QStringLiteral("200"), run.cover());
    player.send("play");

    // Where the cover rests once its tile has slid in: a click aimed while it moves may miss it.
    const std::optional<QRect> shown = varomint::test::settled(
        [&] {
            const QRect r = run.coverInDock();
            return r.width() >= 20 ? std::optional(r) : std::nullopt;
        },
        30s);
    ASSERT_TRUE(shown) << "the dock shows the player's cover";
    const QRect cover = *shown;
    run.x.screenshot(QStringLiteral("now-playing-x11-playing"));
    EXPECT_GE(cover.height(), 20);
    EXPECT_LE(cover.width(), 80) << "one tile's cover";

    run.x.xdotool({QStringLiteral("mousemove"), QString::number(cover.center().x()), QString::number(cover.center().y())});
    run.x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(MediaProgram::waitFor([&] { return player.calls().contains(u"PlayPause"); }, 20s))
        << "calls: " << qPrintable(player.calls().join(u", "));
    run.x.screenshot(QStringLiteral("now-playing-x11-hovered"));
    // The pointer leaves, so that the tile's hover symbol goes too.
    run.x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});

    ASSERT_TRUE(player.quit());
    EXPECT_TRUE(MediaProgram::waitFor([&] { return run.coverInDock().isEmpty(); }, 20s)) << "the cover leaves the dock";
    run.x.screenshot(QStringLiteral("now-playing-x11-idle"));
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
