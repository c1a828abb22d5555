#include "TrayedProgram.h"

#include <QByteArray>
#include <QRect>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::owned;
using varomint::test::waitFor;
using varomint::test::XSession;
using varomint::test::Server;
using varomint::test::TrayedProgram;

const platform::ValueMap kOnboarded{{QStringLiteral("hasCompletedOnboarding"), platform::Value(true)}};

TEST(X11SettingsWindow, SettingsInTheTrayMenuOpensTheWindowOnceAndASecondStartBringsItBack) {
    TrayedProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start(kOnboarded));
    const qint64 pid = run.program->processId();
    ASSERT_FALSE(run.server->managedWindow(pid, "VaroMint Pro"));

    ASSERT_NO_FATAL_FAILURE(run.chooseSettingsFromTheTray());
    std::optional<QRect> window;
    ASSERT_TRUE(waitFor([&] { return (window = run.server->managedWindow(pid, "VaroMint Pro")).has_value(); }, 20s))
        << "the settings window opens";
    EXPECT_EQ(window->size(), QSize(1040, 680));
    run.x.screenshot(QStringLiteral("settings-window-opened"));

    // Closed with Control-W, then a second start of the program hands over and the window is back.
    ASSERT_TRUE(waitFor([&] { return run.server->isActiveWindow(pid, "VaroMint Pro"); }, 20s))
        << "the opened window has the keyboard";
    run.x.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+w")});
    ASSERT_TRUE(waitFor([&] { return !run.server->managedWindow(pid, "VaroMint Pro"); }, 10s)) << "Control-W closes it";
    const std::unique_ptr<ChildProcess> second =
        ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, run.home.environment(run.x.display()));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(waitFor([&] { return run.server->managedWindow(pid, "VaroMint Pro").has_value(); }, 20s))
        << "the running instance opens its window";
    EXPECT_EQ(second->waitForExit(20s), 0) << "the second start hands over and ends";
    EXPECT_TRUE(run.program->isRunning());
}

// A first start shows the set-up page with its permission sheet and starts no dock until set-up
// is finished.
TEST(X11SettingsWindow, AFirstStartOpensTheSetUpPageWithItsSheetBeforeAnyDock) {
    TrayedProgram run(XSession::WindowManagerKeys::standard, varomint::test::ProgramHome::Start::first);
    ASSERT_NO_FATAL_FAILURE(run.start({}));
    const qint64 pid = run.program->processId();
    ASSERT_TRUE(waitFor([&] { return run.server->managedWindow(pid, "VaroMint Pro").has_value(); }, 20s))
        << "the settings window opens by itself";
    EXPECT_TRUE(waitFor([&] { return run.server->managedWindow(pid, "Before Your Desktop Asks").has_value(); }, 10s))
        << "the permission sheet opens over it";
    std::this_thread::sleep_for(2s);  // for the picture: both windows drawn
    run.x.screenshot(QStringLiteral("settings-window-first-start"));
    EXPECT_FALSE(run.server->settledDock(pid)) << "the dock waits for set-up";
    EXPECT_TRUE(run.program->isRunning());
}

// The tour is a window here: sent away with Escape, unfinished, it still lets the dock start,
// and set-up stays to be done, so the next start brings the tour back.
TEST(X11SettingsWindow, TheTourSentAwayWithEscapeStartsTheDockAndComesBackAtTheNextStart) {
    TrayedProgram run(XSession::WindowManagerKeys::standard, varomint::test::ProgramHome::Start::first);
    ASSERT_NO_FATAL_FAILURE(run.start({}));
    const qint64 pid = run.program->processId();
    ASSERT_TRUE(waitFor([&] { return run.server->isActiveWindow(pid, "Before Your Desktop Asks"); }, 30s))
        << "the tour opens and has the keyboard";
    run.x.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitFor([&] { return !run.server->managedWindow(pid, "Before Your Desktop Asks"); }, 10s))
        << "Escape sends the tour away";
    EXPECT_TRUE(run.server->settledDock(pid)) << "the dock starts all the same";
    run.x.screenshot(QStringLiteral("settings-window-tour-sent-away"));
    EXPECT_TRUE(run.server->managedWindow(pid, "VaroMint Pro")) << "the settings window stays";

    // Quit and started again: set-up was not finished, so the tour is back.
    run.program->stop();
    run.program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, run.home.environment(run.x.display()));
    ASSERT_NE(run.program, nullptr);
    const qint64 again = run.program->processId();
    EXPECT_TRUE(waitFor([&] { return run.server->managedWindow(again, "Before Your Desktop Asks").has_value(); }, 30s))
        << "the next start shows the tour again";
    EXPECT_TRUE(run.program->isRunning());
}

// The magnification picked in the settings window reaches the running dock: with "None" the
// dock under the pointer no longer grows.
TEST(X11SettingsWindow, MagnificationChosenInTheWindowIsSeenInTheDocksPixels) {
    TrayedProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start(kOnboarded));
    const qint64 pid = run.program->processId();
    Server& server = *run.server;
    const std::optional<QRect> resting = server.settledDock(pid);
    ASSERT_TRUE(resting) << "the program maps its dock";
    const auto heightUnderThePointer = [&] {
        const QPoint centre = resting->center();
        run.x.xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
        const std::optional<QRect> hovered = server.settledDock(pid);
        run.x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("500")});
        EXPECT_TRUE(server.settledDock(pid));
        return hovered ? hovered->height() : 0;
    };
    ASSERT_GT(heightUnderThePointer(), resting->height() + 8) << "magnified by default";

    ASSERT_NO_FATAL_FAILURE(run.chooseSettingsFromTheTray());
    std::optional<QRect> window;
    ASSERT_TRUE(waitFor([&] { return (window = server.managedWindow(pid, "VaroMint Pro")).has_value(); }, 20s));
    std::this_thread::sleep_for(1s);
    // Searched for, the setting's row is scrolled to the middle of its page; its first card is "None".
    run.click(window->topLeft() + QPoint(101, 60));
    run.x.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("Magnification")});
    std::this_thread::sleep_for(1s);
    run.click(window->topLeft() + QPoint(153, 128));
    std::this_thread::sleep_for(1500ms);
    run.x.screenshot(QStringLiteral("settings-magnification-row"));
    run.click(window->topLeft() + QPoint(325, 378));
    std::this_thread::sleep_for(500ms);
    run.x.screenshot(QStringLiteral("settings-magnification-none"));

    const int height = heightUnderThePointer();
    EXPECT_LE(height, resting->height() + 2) << "no longer magnified";
    EXPECT_TRUE(run.program->isRunning());
}

// Switching to the Appearance page puts no window on the desktop: none of its rows opens, and
// closes again, as a window of its own while the page is built.
TEST(X11SettingsWindow, SwitchingToTheAppearancePageCreatesNoWindow) {
    TrayedProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start(kOnboarded));
    const qint64 pid = run.program->processId();
    ASSERT_NO_FATAL_FAILURE(run.chooseSettingsFromTheTray());
    std::optional<QRect> window;
    ASSERT_TRUE(waitFor([&] { return (window = run.server->managedWindow(pid, "VaroMint Pro")).has_value(); }, 20s));
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(run.x.display().toLatin1().constData(), nullptr), &xcb_disconnect);
    xcb_connection_t* c = connection.get();
    ASSERT_FALSE(xcb_connection_has_error(c));
    // The sidebar's rows under the search field, 28 px high: Apps & Profiles, selected as the
    // window opens, is the second of the first group, Appearance the third.
    const auto sidebarRow = [&](int index) {
        return QRect(window->topLeft() + QPoint(8, 79 + 4 + 26 + index * 28), QSize(184, 28));
    };
    const auto drawnSelected = [&](const QRect& row) {
        const QImage pixels = varomint::test::rootPixels(c, row);
        const QRgb inside = pixels.isNull() ? 0 : pixels.pixel(4, row.height() / 2);
        return qBlue(inside) > qRed(inside) + 60;
    };
    ASSERT_TRUE(waitFor([&] { return drawnSelected(sidebarRow(1)); }, 20s)) << "the sidebar is drawn in its place";
    const QRect row = sidebarRow(2);
    ASSERT_FALSE(drawnSelected(row));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    run.click(row.center());
    // The row is drawn selected in the frame that follows the page's build, so whatever the
    // build did on the server came before.
    EXPECT_TRUE(waitFor([&] { return drawnSelected(row); }, 10s)) << "the Appearance row is chosen";
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    int created = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        created += (event->response_type & 0x7f) == XCB_CREATE_NOTIFY;
        std::free(event);
    }
    EXPECT_EQ(created, 0) << "windows created on the desktop while the page was built";
    run.x.screenshot(QStringLiteral("settings-window-appearance"));
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
