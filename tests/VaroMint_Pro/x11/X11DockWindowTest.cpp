#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/dock/window/DockWindowFrame.h"
#include "VaroMint_Pro/dock/window/DockWindowThickness.h"
#include "VaroMint_Pro/panels/PanelGeometry.h"
#include "VaroMint_Pro/settings/DockSettings.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <xcb/randr.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>
#include <xcb/xcbext.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/uio.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::owned;

// Where the test leaves a picture of the screen once the docks are placed, when set.
constexpr const char* kScreenshotVariable = "VAROMINT_SCREENSHOT_DIR";

// Two monitors of different sizes side by side on the 1600 x 1200 screen, tops aligned.
const QRect kLeftMonitor(0, 0, 1000, 1200);
const QRect kRightMonitor(1000, 0, 600, 900);

// The test's own connection to the server: it sets up the monitors, shows the window below the
// dock and reads what the program mapped.
class Server {
public:
    explicit Server(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Server() { xcb_disconnect(c_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }

    xcb_atom_t atom(const char* name) { return varomint::test::internAtom(c_, name); }

    // Two RandR monitors: the server's one output drives the first, the second has none.
    bool setMonitors() {
        const auto resources =
            owned(xcb_randr_get_screen_resources_current_reply(c_, xcb_randr_get_screen_resources_current(c_, root_), nullptr));
        if (!resources || xcb_randr_get_screen_resources_current_outputs_length(resources.get()) < 1) return false;
        const xcb_randr_output_t output = xcb_randr_get_screen_resources_current_outputs(resources.get())[0];
        return setMonitor("DOCK-LEFT", kLeftMonitor, output) && setMonitor("DOCK-RIGHT", kRightMonitor, std::nullopt);
    }

    // A plain managed window at `geometry` that reports the buttons pressed in it.
    xcb_window_t showTarget(QRect geometry) {
        const xcb_window_t w = xcb_generate_id(c_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_BUTTON_PRESS};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, qint16(geometry.x()), qint16(geometry.y()),
                          quint16(geometry.width()), quint16(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        xcb_size_hints_t hints{};
        xcb_icccm_size_hints_set_position(&hints, 1, geometry.x(), geometry.y());
        xcb_icccm_size_hints_set_size(&hints, 1, geometry.width(), geometry.height());
        xcb_icccm_set_wm_normal_hints(c_, w, &hints);
        xcb_icccm_set_wm_name(c_, w, XCB_ATOM_STRING, 8, 5, "Below");
        xcb_map_window(c_, w);
        xcb_flush(c_);
        return w;
    }

    struct Window {
        xcb_window_t id = XCB_NONE;
        QRect frame;        // root coordinates
        QRegion input;      // window coordinates
        QRegion bounding;   // window coordinates: what is drawn of it
        int depth = 0;
    };

    // The program's viewable dock-type windows the window manager lists.
    QList<Window> dockWindows(qint64 pid) {
        QList<Window> out;
        const auto list = owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!list) return out;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
            const xcb_window_t w = ids[i];
            if (cardinal(w, atom("_NET_WM_PID")) != pid || cardinal(w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) != dock)
                continue;
            const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
            if (const std::optional<QRect> frame = viewableFrame(w); frame && geometry)
                out.append({w, *frame, shape(w, XCB_SHAPE_SK_INPUT), shape(w, XCB_SHAPE_SK_BOUNDING), geometry->depth});
        }
        return out;
    }

    bool compositingManagerRuns() {
        const auto owner = owned(xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, atom("_NET_WM_CM_S0")), nullptr));
        return owner && owner->owner != XCB_NONE;
    }

    std::optional<QRect> viewableFrame(xcb_window_t w) {
        const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
        const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
        const auto origin = owned(xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || !origin) return std::nullopt;
        return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    }

    // The first button press in `window` within `timeout`: where it was, in root coordinates.
    std::optional<QPoint> nextPress(xcb_window_t window, std::chrono::milliseconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (true) {
            while (const auto event = owned(xcb_poll_for_event(c_))) {
                if ((event->response_type & 0x7f) != XCB_BUTTON_PRESS) continue;
                const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event.get());
                if (press->event == window) return QPoint(press->root_x, press->root_y);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms || !ok()) return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&fd, 1, int(left.count()));
        }
    }

private:
    bool setMonitor(const char* name, QRect bounds, std::optional<xcb_randr_output_t> output) {
        struct {
            xcb_randr_set_monitor_request_t header;
            xcb_randr_monitor_info_t info;
            xcb_randr_output_t outputs[1];
        } request{};
        request.header.window = root_;
        request.info.name = atom(name);
        request.info.primary = output.has_value();
        request.info.nOutput = output ? 1 : 0;
        request.info.x = qint16(bounds.x());
        request.info.y = qint16(bounds.y());
        request.info.width = quint16(bounds.width());
        request.info.height = quint16(bounds.height());
        request.info.width_in_millimeters = quint32(bounds.width() / 4);
        request.info.height_in_millimeters = quint32(bounds.height() / 4);
        if (output) request.outputs[0] = *output;
        // Sent as it is on the wire: libxcb's own form of this request now and then miscounts its
        // length and closes the connection.
        iovec parts[3] = {{}, {}, {&request, output ? sizeof request : sizeof request - sizeof request.outputs}};
        const xcb_protocol_request_t protocol{1, &xcb_randr_id, XCB_RANDR_SET_MONITOR, 1};
        const xcb_void_cookie_t cookie{xcb_send_request(c_, XCB_REQUEST_CHECKED, parts + 2, &protocol)};
        return !owned(xcb_request_check(c_, cookie)) && ok();
    }

    qint64 cardinal(xcb_window_t w, xcb_atom_t property, xcb_atom_t type = XCB_ATOM_CARDINAL) {
        return varomint::test::cardinalProperty(c_, w, property, type);
    }

    QRegion shape(xcb_window_t w, xcb_shape_sk_t kind) { return varomint::test::shapeRegion(c_, w, kind); }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
};

// Screen frames (origin at the bottom left of the main display) as the server's rectangles.
QRect onServer(const QRectF& frame, double mainHeight) {
    return QRectF(frame.x(), mainHeight - frame.y() - frame.height(), frame.width(), frame.height()).toAlignedRect();
}

QString describe(const QList<Server::Window>& windows) {
    QStringList parts;
    for (const Server::Window& w : windows) {
        const QRect r = w.frame, b = w.input.boundingRect();
        parts << QStringLiteral("%1,%2 %3x%4 input %5,%6 %7x%8")
                     .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                     .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
    }
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral("; "));
}

// The built program with its default settings on a private X server with two RandR monitors
// and openbox: a dock window on each monitor, where the screen coordinator puts it, that lets
// the clicks beside its hit region through to the window below.
// With and without a compositing manager.
class X11DockWindow : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11DockWindow, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "composited" : "plain"; });

TEST_P(X11DockWindow, TheProgramsDockMapsOnEachMonitorAndClicksBesideItReachTheWindowBelow) {
    const bool composited = GetParam();
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    Server server(x.display());
    ASSERT_TRUE(server.ok());
    if (composited) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
        const auto deadline = Clock::now() + 10s;
        while (!server.compositingManagerRuns() && Clock::now() < deadline) std::this_thread::sleep_for(20ms);
        ASSERT_TRUE(server.compositingManagerRuns());
    }
    ASSERT_TRUE(server.setMonitors()) << "the server takes RandR monitors";

    // Where the coordinator's rule puts each window, on the screens the X11 platform reports.
    QList<QRect> expected;
    {
        varomint::test::X11DefaultPlatform installed(x.display());
        ASSERT_TRUE(installed.error().isEmpty()) << qPrintable(installed.error());
        platform::Platform& platform = platform::Platform::current();
        const QList<platform::Screen> screens = platform.screens().screens();
        ASSERT_EQ(screens.size(), 2);
        const varomint::ScreenFunctions functions(platform.screens());
        const varomint::DockSettings settings = varomint::DockSettings::current();
        for (const platform::Screen& screen : screens) {
            const varomint::DockPosition edge = settings.dockPositionForDisplay(functions.displayKey(screen));
            ASSERT_EQ(edge, varomint::DockPosition::bottom);
            const double thickness = varomint::dockWindowThickness(settings, edge);
            ASSERT_DOUBLE_EQ(thickness, 204) << "icon size 48, magnification 1.6, bounce on";
            expected.append(onServer(varomint::dockWindowStrip(
                                         varomint::panelGeometry::panelScreenFrame(screen, settings.dockStyle), edge, thickness),
                                     screens.first().frame.height()));
        }
    }
    ASSERT_EQ(expected, (QList<QRect>{QRect(0, 1200 - 204, 1000, 204), QRect(1000, 900 - 204, 600, 204)}));

    const xcb_window_t target = server.showTarget({0, 0, expected[0].width(), 1200});
    ASSERT_TRUE([&] {
        const auto deadline = Clock::now() + 10s;
        while (Clock::now() < deadline && !server.viewableFrame(target)) std::this_thread::sleep_for(20ms);
        return server.viewableFrame(target).has_value();
    }()) << "the window below is shown";

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);

    // A window mapped at each frame, with an input region smaller than itself. (The icon
    // appearance probe, 12 points square in a corner and taking no input, is one more.)
    const auto placed = [&](const QList<Server::Window>& windows) {
        for (const QRect& frame : expected) {
            const bool found = std::ranges::any_of(windows, [&](const Server::Window& w) {
                return w.frame == frame && !w.input.isEmpty() && w.input != QRegion(QRect(QPoint(), frame.size()));
            });
            if (!found) return false;
        }
        return true;
    };
    QList<Server::Window> windows;
    const auto deadline = Clock::now() + 30s;
    while (!placed(windows = server.dockWindows(program->processId())) && Clock::now() < deadline && program->isRunning())
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(placed(windows)) << "the program's dock windows: " << qPrintable(describe(windows));
    if (composited) {
        for (const QRect& frame : expected)
            EXPECT_EQ(std::ranges::find(windows, frame, &Server::Window::frame)->depth, 32) << "an ARGB visual";
    }
    if (const QString folder = qEnvironmentVariable(kScreenshotVariable); !folder.isEmpty()) {
        ChildProcess* shot = x.start(QStringLiteral("import"),
                                     {QStringLiteral("-window"), QStringLiteral("root"),
                                      QStringLiteral("%1/dock-%2.png").arg(folder, composited ? "composited" : "plain")});
        EXPECT_TRUE(shot && shot->waitForExit(20s) == 0) << "imagemagick's import is installed";
    }

    // On the left monitor's dock: a point of its hit region, and one above it, still in the window.
    const auto left = std::ranges::find_if(windows, [&](const Server::Window& w) { return w.frame == expected[0]; });
    const QRect hit = left->input.boundingRect();
    const QPoint inside = left->frame.topLeft() + hit.center();
    std::optional<QPoint> beside;
    for (int y = 0; y < left->frame.height() && !beside; ++y)
        if (!left->input.contains(QPoint(hit.center().x(), y))) beside = left->frame.topLeft() + QPoint(hit.center().x(), y);
    ASSERT_TRUE(beside) << "part of the window takes no input";
    ASSERT_TRUE(left->frame.contains(*beside));
    // Without translucency the window is cut to the dock, so what lies beside it stays seen; with
    // it, the window is whole and clear there.
    const QPoint besideInWindow = *beside - left->frame.topLeft();
    if (composited) {
        EXPECT_TRUE(left->bounding.contains(besideInWindow));
    } else {
        EXPECT_FALSE(left->bounding.contains(besideInWindow)) << "the window is cut to the dock's outline";
        EXPECT_TRUE(left->bounding.contains(hit.center()));
    }

    // The click on the dock stays with it; the one beside it reaches the window below (and is
    // the first press that does).
    const auto click = [&](QPoint p) {
        return x.xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
                          QStringLiteral("1")});
    };
    ASSERT_TRUE(click(inside));
    ASSERT_TRUE(click(*beside));
    EXPECT_EQ(server.nextPress(target, 10s), beside);
    EXPECT_TRUE(program->isRunning());
}

}  // namespace
