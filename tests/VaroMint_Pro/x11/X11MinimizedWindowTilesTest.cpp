// The built program on a private X server with openbox: a window minimized through the window
// manager gets a tile of its own in the dock when its application has none ("Show Minimized
// Windows From Menu Bar Apps"), and every minimized window does with "Include Apps Already in the
// Dock"; the tile goes when the window comes back or closes. The application without a tile is
// a window of the test's own kept off the taskbar; the one with a tile is xclock.

#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/OwnWindow.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::waitFor;
using varomint::test::XSession;
namespace K = varomint::SettingsKeys;

// The program on its own X server, and the test's connection there to read the dock's outline.
class MinimizedTiles {
public:
    ~MinimizedTiles() {
        if (c_) xcb_disconnect(c_);
    }

    void start(const platform::ValueMap& settings) {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        ASSERT_TRUE(home.writeSettings(settings));
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        ASSERT_NE(program, nullptr);
        const std::optional<int> first = settledWidth(30s);
        ASSERT_TRUE(first) << "the program maps its dock";
        width = *first;
    }

    // Whether the window manager shows a window titled `title`.
    bool shows(const QString& title) {
        return x.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), exactly(title)});
    }
    void minimize(const QString& title) {
        ASSERT_TRUE(x.xdotool({QStringLiteral("search"), QStringLiteral("--name"), exactly(title), QStringLiteral("windowminimize")}));
        ASSERT_TRUE(waitFor([&] { return !shows(title); }, 10s)) << "the window manager minimizes it";
    }
    void restore(const QString& title) {
        ASSERT_TRUE(x.xdotool({QStringLiteral("search"), QStringLiteral("--name"), exactly(title), QStringLiteral("windowactivate")}));
    }

    std::optional<int> dockWidth() {
        const auto outline = varomint::test::dockOutline(c_, program->processId());
        return outline ? std::optional(outline->width()) : std::nullopt;
    }
    std::optional<int> settledWidth(std::chrono::milliseconds timeout) {
        return varomint::test::settled([this] { return dockWidth(); }, timeout);
    }
    // Waits for the dock to grow past `than` and hold still; its width then.
    std::optional<int> grownPast(int than) {
        if (!waitFor([&] { return dockWidth() > than; }, 20s)) return std::nullopt;
        return settledWidth(10s);
    }
    bool backTo(int wanted) {
        return waitFor([&] { return dockWidth() == wanted; }, 20s);
    }
    xcb_connection_t* connection() const { return c_; }

    XSession x;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;
    int width = 0;  // the dock's, as first settled

private:
    static QString exactly(const QString& title) { return QStringLiteral("^%1$").arg(title); }

    xcb_connection_t* c_ = nullptr;
};

// A window kept off the taskbar: its application has no tile. Minimized, the window gets one (the
// picture shows it); restored it goes; minimized again and closed, it goes too.
TEST(X11MinimizedWindowTiles, AMinimizedWindowOfAnAppWithoutATileGetsOneUntilItComesBackOrCloses) {
    MinimizedTiles run;
    ASSERT_NO_FATAL_FAILURE(run.start({{K::showAppLessMinimizedWindows().name(), true}}));
    const QString title = QStringLiteral("Orphan note");
    const xcb_window_t note =
        varomint::test::openWindow(run.connection(), "Note", nullptr, "_NET_WM_STATE_SKIP_TASKBAR", title.toUtf8());
    ASSERT_TRUE(waitFor([&] { return run.shows(title); }, 10s)) << "the window manager shows it";
    const std::optional<int> empty = run.settledWidth(10s);
    ASSERT_TRUE(empty);
    ASSERT_EQ(*empty, run.width) << "the window kept off the taskbar has no tile";

    ASSERT_NO_FATAL_FAILURE(run.minimize(title));
    const std::optional<int> withTile = run.grownPast(*empty);
    ASSERT_TRUE(withTile) << "the minimized window gets a tile; the program logged:\n" << qPrintable(run.home.debugLog());
    EXPECT_GE(*withTile - *empty, 48) << "a whole tile";
    run.x.screenshot(QStringLiteral("minimized-window-tile-x11"));

    ASSERT_NO_FATAL_FAILURE(run.restore(title));
    EXPECT_TRUE(waitFor([&] { return run.shows(title); }, 10s)) << "the window comes back";
    EXPECT_TRUE(run.backTo(*empty)) << "the tile goes when the window comes back";

    ASSERT_NO_FATAL_FAILURE(run.minimize(title));
    EXPECT_TRUE(run.grownPast(*empty)) << "minimized again, it has its tile again";
    xcb_destroy_window(run.connection(), note);
    xcb_flush(run.connection());
    EXPECT_TRUE(run.backTo(*empty)) << "the tile goes with the closed window";
    EXPECT_TRUE(run.program->isRunning());
}

// The clock's running tile stands in the dock; with "Include Apps Already in the Dock" its
// minimized window gets a tile beside it, which goes when the window comes back.
TEST(X11MinimizedWindowTiles, WithDockedAppsIncludedAMinimizedWindowOfADockedAppGetsATileToo) {
    MinimizedTiles run;
    ASSERT_NO_FATAL_FAILURE(run.start({{K::showAppLessMinimizedWindows().name(), true},
                                       {K::surfaceAllMinimizedWindows().name(), true}}));
    const QString title = QStringLiteral("Orphan clock");
    ASSERT_NE(run.x.start(QStringLiteral("xclock"), {QStringLiteral("-title"), title, QStringLiteral("-geometry"),
                                                     QStringLiteral("240x240+300+150")}),
              nullptr)
        << "xclock (x11-apps) is installed";
    const std::optional<int> running = run.grownPast(run.width);
    ASSERT_TRUE(running) << "the running clock gets its tile";

    ASSERT_NO_FATAL_FAILURE(run.minimize(title));
    EXPECT_TRUE(run.grownPast(*running)) << "the minimized window gets a tile beside its application's";
    run.x.screenshot(QStringLiteral("minimized-window-tile-x11-docked"));
    ASSERT_NO_FATAL_FAILURE(run.restore(title));
    EXPECT_TRUE(run.backTo(*running)) << "and loses it when it comes back";
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
