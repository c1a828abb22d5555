#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "fixtures/x11/Polling.h"

#include <QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::owned;
using varomint::test::XSession;
using varomint::test::waitFor;

// The built program with its default settings on a private X server, the pointer in a corner,
// and the test's own connection to read what it draws.
class RunningProgram {
public:
    void start() {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        ASSERT_NE(program, nullptr);
    }
    ~RunningProgram() {
        if (c_) xcb_disconnect(c_);
    }

    std::optional<QRect> outline() { return varomint::test::dockOutline(c_, program->processId()); }

    // The outline once it has not changed for a second.
    std::optional<QRect> settledOutline(std::chrono::milliseconds timeout) {
        return varomint::test::settled([this] { return outline(); }, timeout);
    }

    QImage pixels(const QRect& area) { return varomint::test::rootPixels(c_, area); }

    XSession x;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;

private:
    xcb_connection_t* c_ = nullptr;
};

// The share of the picture's pixels that stand out from its corner's colour (the dock's
// ground around the icon).
double drawnShare(const QImage& picture) {
    const QRgb ground = picture.pixel(0, 0);
    qsizetype drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int difference = std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                                   std::abs(qBlue(p) - qBlue(ground));
            drawn += difference > 60;
        }
    return double(drawn) / double(picture.width() * picture.height());
}

// Three xterms are three processes of one application: they make one tile in the running
// section, not three.
TEST(X11LinuxApplications, XtermsMakeOneTile) {
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    const std::optional<QRect> before = run.settledOutline(30s);
    ASSERT_TRUE(before) << "the program maps its dock";
    ASSERT_NE(run.x.startXterm(QStringLiteral("One"), QRect(100, 100, 400, 300)), nullptr) << "xterm is installed";
    ASSERT_TRUE(waitFor([&] { return run.outline() && run.outline()->width() > before->width(); }, 20s))
        << "the first xterm gets a tile";
    const std::optional<QRect> one = run.settledOutline(10s);
    ASSERT_TRUE(one);
    run.x.startXterm(QStringLiteral("Two"), QRect(160, 160, 400, 300));
    run.x.startXterm(QStringLiteral("Three"), QRect(220, 220, 400, 300));
    // Long enough for a second tile to come: the first came well within it.
    std::this_thread::sleep_for(5s);
    const std::optional<QRect> three = run.settledOutline(10s);
    ASSERT_TRUE(three);
    run.x.screenshot(QStringLiteral("linux-apps-xterms"));
    EXPECT_EQ(three->width(), one->width()) << "one tile for the three xterms";
    EXPECT_TRUE(run.program->isRunning());
}

// xclock names no icon anyone's theme has; its tile shows the icon its window carries.
TEST(X11LinuxApplications, AnApplicationWithoutAThemeIconIsDrawn) {
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    const std::optional<QRect> before = run.settledOutline(30s);
    ASSERT_TRUE(before) << "the program maps its dock";
    ChildProcess* clock = run.x.start(QStringLiteral("xclock"), {QStringLiteral("-geometry"), QStringLiteral("200x200+300+200")});
    ASSERT_NE(clock, nullptr) << "xclock (x11-apps) is installed";
    ASSERT_TRUE(waitFor([&] { return run.outline() && run.outline()->width() > before->width(); }, 20s))
        << "xclock gets a tile";
    const std::optional<QRect> with = run.settledOutline(10s);
    ASSERT_TRUE(with);
    run.x.screenshot(QStringLiteral("linux-apps-xclock"));
    // xclock's tile: the last but the trash, a 48-point icon 5 points inside the end, 4 apart.
    const QPoint centre(with->right() - 5 - 48 - 4 - 24, with->center().y());
    const QImage icon = run.pixels(QRect(centre - QPoint(24, 24), QSize(48, 48)));
    ASSERT_FALSE(icon.isNull());
    EXPECT_GT(drawnShare(icon), 0.1) << "the tile shows an icon, not the dock behind it";
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
