// The built program at rest on a private X server: once the dock has settled its window draws
// nothing of its own (its looped scenes, the weather tile's sky and the clock's face, are played by
// the server in child windows), with a few applications, with so many that the dock draws its
// tiles scaled down to fit the screen, and with five widget stacks; and it comes to rest again
// soon after the pointer has crossed its row.

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DamageWatch.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/FiveWidgetStacks.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/TerminalApplications.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::DamageWatch;
using varomint::test::XSession;

struct Desktop {
    int windows;
    bool composited;
    bool fiveStacks = false;
};

// The program with `windows` applications' windows (one window each) on a 1920 x 1080 screen,
// under xcompmgr when `composited`, its dock holding five widget stacks when `fiveStacks` (its
// default two else): forty make more tiles than the screen's width holds at their full size.
class DesktopAtRest {
public:
    explicit DesktopAtRest(Desktop desktop) : c_(xcb_connect(qPrintable(x.display()), nullptr)) {
        if (!x.error().isEmpty() || xcb_connection_has_error(c_)) return;
        for (int i = 0; i < desktop.windows; ++i)
            if (!applications.start(x, i)) return;
        if (!waitForClients(desktop.windows)) return;
        if (desktop.fiveStacks && !home.writeSettings(varomint::test::fiveWidgetStacks())) return;
        // The pointer stays away from the dock, so that no tile is magnified or hovered.
        if (!x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")})) return;
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        if (!program) return;
        outline = varomint::test::settled([&] { return varomint::test::dockOutline(c_, program->processId(), true); }, 60s);
        if (!outline) return;
        // Started once the dock's outline is read from its window's shape, which a compositing
        // manager makes the whole window.
        if (desktop.composited && (!x.start(QStringLiteral("xcompmgr"), {QStringLiteral("-c")}) ||
                                   !varomint::test::waitFor([&] { return varomint::test::compositingManagerRuns(c_); }, 10s)))
            return;
        damage = std::make_unique<DamageWatch>(x.display(), varomint::test::dockWindow(c_, program->processId()));
    }
    ~DesktopAtRest() { xcb_disconnect(c_); }
    DesktopAtRest(const DesktopAtRest&) = delete;
    DesktopAtRest& operator=(const DesktopAtRest&) = delete;

    bool ok() const { return program && outline && damage && damage->ok(); }

    // Whether the dock window draws nothing outside its child windows for `quiet` on end, from
    // some moment before `deadline`; `drawn` is where it drew last.
    bool restsFor(std::chrono::milliseconds quiet, Clock::time_point deadline, QRect& drawn) {
        auto lastDrawing = Clock::now();
        damage->takeOutsideChildren();
        while (Clock::now() - lastDrawing < quiet) {
            if (Clock::now() - quiet > deadline) return false;
            std::this_thread::sleep_for(50ms);
            if (const QList<QRect> rects = damage->takeOutsideChildren(); !rects.isEmpty()) {
                lastDrawing = Clock::now();
                drawn = QRect();
                for (const QRect& r : rects) drawn |= r;
            }
        }
        return true;
    }

    // The pointer crosses the dock's row from end to end, 16 px every 16 ms, then leaves it.
    bool sweep() {
        QStringList steps;
        const int y = outline->center().y();
        for (int px = outline->left(); px <= outline->right(); px += 16)
            steps << QStringLiteral("mousemove") << QString::number(px) << QString::number(y) << QStringLiteral("sleep")
                  << QStringLiteral("0.016");
        steps << QStringLiteral("mousemove") << QStringLiteral("5") << QStringLiteral("5");
        return x.xdotool(steps);
    }

    XSession x{XSession::WindowManagerKeys::standard, {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24")}};
    varomint::test::TerminalApplications applications;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;
    std::optional<QRect> outline;
    std::unique_ptr<DamageWatch> damage;

private:
    bool waitForClients(int count) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_atom_t list = varomint::test::internAtom(c_, "_NET_CLIENT_LIST");
        return varomint::test::waitFor(
            [&] {
                const auto reply = varomint::test::owned(
                    xcb_get_property_reply(c_, xcb_get_property(c_, 0, root, list, XCB_ATOM_WINDOW, 0, 1024), nullptr));
                return reply && xcb_get_property_value_length(reply.get()) / 4 >= count;
            },
            60s);
    }

    xcb_connection_t* c_;
};

class X11DockAtRest : public ::testing::TestWithParam<Desktop> {};

INSTANTIATE_TEST_SUITE_P(Desktops, X11DockAtRest,
                         ::testing::Values(Desktop{8, false}, Desktop{40, false}, Desktop{8, true}, Desktop{40, true},
                                           Desktop{8, false, true}),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.windows) + "Windows" +
                                    (paramInfo.param.composited ? "Composited" : "") +
                                    (paramInfo.param.fiveStacks ? "FiveStacks" : "");
                         });

std::string where(const QRect& drawn) {
    return std::to_string(drawn.x()) + "," + std::to_string(drawn.y()) + " " + std::to_string(drawn.width()) + "x" +
           std::to_string(drawn.height());
}

// Once its tiles have settled, the dock window draws nothing for seconds on end.
TEST_P(X11DockAtRest, TheSettledDockDrawsNothing) {
    DesktopAtRest desktop(GetParam());
    ASSERT_TRUE(desktop.ok()) << qPrintable(desktop.x.error());
    QRect drawn;
    EXPECT_TRUE(desktop.restsFor(2s, Clock::now() + 15s, drawn)) << "the dock still draws, last at " << where(drawn);
    EXPECT_TRUE(desktop.program->isRunning());
}

// The pointer crossing the row magnifies its tiles and takes the scenes back from the server;
// a moment after the pointer has left, the dock draws nothing again.
TEST_P(X11DockAtRest, TheDockRestsSoonAfterThePointerCrossesIt) {
    DesktopAtRest desktop(GetParam());
    ASSERT_TRUE(desktop.ok()) << qPrintable(desktop.x.error());
    QRect drawn;
    ASSERT_TRUE(desktop.restsFor(1s, Clock::now() + 15s, drawn)) << "the dock rests before the sweep";
    ASSERT_TRUE(desktop.sweep());
    EXPECT_TRUE(desktop.restsFor(1s, Clock::now() + 2500ms, drawn)) << "the dock still draws, last at " << where(drawn);
    EXPECT_TRUE(desktop.program->isRunning());
}

}  // namespace
