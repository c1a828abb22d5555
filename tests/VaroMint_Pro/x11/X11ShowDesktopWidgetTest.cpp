// The built program's show-desktop tile on a private X server with openbox: a click asks the
// window manager to show the desktop, as the root window's _NET_SHOWING_DESKTOP tells.

#include "OneWidgetDock.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;

TEST(X11ShowDesktopWidget, AClickOnTheTileShowsTheDesktopAndASecondOneShowsTheWindowsAgain) {
    varomint::test::XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(qPrintable(x.display()), nullptr),
                                                                        &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c.get()));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
    const xcb_atom_t showing = varomint::test::internAtom(c.get(), "_NET_SHOWING_DESKTOP");
    const auto showingDesktop = [&] { return varomint::test::cardinalProperty(c.get(), root, showing); };

    ASSERT_TRUE(home.writeSettings(varomint::test::oneWidgetDock(QStringLiteral("showDesktop"))));
    ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}));
    const std::unique_ptr<ChildProcess> program =
        ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    const std::optional<QRect> dock = varomint::test::settledDockOutline(c.get(), program->processId(), 30s);
    ASSERT_TRUE(dock) << "the program maps its dock";
    EXPECT_NE(showingDesktop(), 1);

    // The dock holds the one tile: its middle is the tile's.
    const QPoint tile = dock->center();
    const auto clickTile = [&] {
        return x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y()),
                          QStringLiteral("click"), QStringLiteral("1")});
    };
    ASSERT_TRUE(clickTile());
    EXPECT_TRUE(varomint::test::waitFor([&] { return showingDesktop() == 1; }, 10s))
        << "_NET_SHOWING_DESKTOP is " << showingDesktop();
    x.screenshot(QStringLiteral("x11-show-desktop-on"));

    ASSERT_TRUE(clickTile());
    EXPECT_TRUE(varomint::test::waitFor([&] { return showingDesktop() == 0; }, 10s))
        << "_NET_SHOWING_DESKTOP is " << showingDesktop();
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
