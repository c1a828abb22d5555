// The built program's clock tile on a private X server with openbox and no desktop named: a click
// starts the calendar application the user's own data folder installs, found by its menu
// category; with none installed, the program says so in an alert.

#include "OneWidgetDock.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::owned;

// The frame of a mapped window of the program that is not its dock, in root coordinates.
std::optional<QRect> programWindow(xcb_connection_t* c, xcb_window_t root, qint64 pid) {
    const xcb_atom_t dock = varomint::test::internAtom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    const auto list = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, varomint::test::internAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr));
    if (!list) return std::nullopt;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
        if (varomint::test::cardinalProperty(c, ids[i], varomint::test::internAtom(c, "_NET_WM_PID")) != pid ||
            varomint::test::cardinalProperty(c, ids[i], varomint::test::internAtom(c, "_NET_WM_WINDOW_TYPE"),
                                             XCB_ATOM_ATOM) == dock)
            continue;
        const auto attributes = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, ids[i]), nullptr));
        const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, ids[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry) continue;
        const auto place = owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, ids[i], root, 0, 0), nullptr));
        if (place) return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    }
    return std::nullopt;
}

// The program on the test's X server with a clock tile, and no desktop named.
class ClockTileProgram {
public:
    void start() {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        c.reset(xcb_connect(qPrintable(x.display()), nullptr));
        ASSERT_FALSE(xcb_connection_has_error(c.get()));
        root = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
        ASSERT_TRUE(home.writeSettings(varomint::test::oneWidgetDock(QStringLiteral("clock"))));
        ASSERT_TRUE(x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")}));
        QStringList environment = home.environment(x.display());
        environment.removeIf([](const QString& line) { return line.startsWith(u"XDG_CURRENT_DESKTOP="); });
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, environment);
        ASSERT_NE(program, nullptr);
        dock = varomint::test::settledDockOutline(c.get(), program->processId(), 30s);
        ASSERT_TRUE(dock) << "the program maps its dock";
        ASSERT_FALSE(programWindow(c.get(), root, program->processId())) << "no window but the dock yet";
    }
    // The dock holds the one tile: its middle is the tile's.
    bool clickTile() {
        const QPoint tile = dock->center();
        return x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y()),
                          QStringLiteral("click"), QStringLiteral("1")});
    }

    varomint::test::XSession x;
    varomint::test::ProgramHome home;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c{nullptr, &xcb_disconnect};
    xcb_window_t root = XCB_NONE;
    std::unique_ptr<ChildProcess> program;
    std::optional<QRect> dock;
};

TEST(X11WidgetDestinations, AClickOnTheClockStartsTheInstalledCalendarApplication) {
    ClockTileProgram run;
    const QString started = run.home.filePath(QStringLiteral("calendar-started"));
    // A harmless stand-in for a calendar application: it leaves a file behind when started.
    ASSERT_TRUE(run.home.installApplication(QStringLiteral("test-calendar"), QStringLiteral("Test Calendar"),
                                            QStringLiteral("touch \"%1\"").arg(started), {},
                                            QStringLiteral("Office;Calendar;")));
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_TRUE(run.clickTile());
    EXPECT_TRUE(varomint::test::waitFor([&] { return QFileInfo::exists(started); }, 15s))
        << "the calendar application started";
    EXPECT_TRUE(run.program->isRunning());
}

TEST(X11WidgetDestinations, WithNothingInstalledAClickOnTheClockSaysSo) {
    ClockTileProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_TRUE(run.clickTile());
    std::optional<QRect> alert;
    EXPECT_TRUE(varomint::test::waitFor(
        [&] { return (alert = programWindow(run.c.get(), run.root, run.program->processId())).has_value(); }, 15s))
        << "an alert opens";
    run.x.screenshot(QStringLiteral("x11-clock-tile-nothing-installed"));
    if (alert) {
        EXPECT_GE(alert->width(), 200);
        EXPECT_GE(alert->height(), 80);
    }
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
