#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dock/window/DockWindowFrame.h"
#include "VaroMint_Pro/dock/window/DockWindowThickness.h"
#include "VaroMint_Pro/panels/PanelGeometry.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/X11DefaultPlatform.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "fixtures/x11/Polling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <xcb/randr.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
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
using varomint::test::waitFor;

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

    bool compositingManagerRuns() { return varomint::test::compositingManagerRuns(c_); }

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
                         [](const auto& paramInfo) { return paramInfo.param ? "composited" : "plain"; });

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
        varomint::ScreenFunctionsState memory;
        const varomint::ScreenFunctions functions(platform.screens(), memory);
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
    x.screenshot(composited ? QStringLiteral("dock-composited") : QStringLiteral("dock-plain"));

    // The dock settles (its tiles arrive and it grows) before the test picks its points.
    const auto leftInput = [&](const QList<Server::Window>& ws) {
        const auto w = std::ranges::find_if(ws, [&](const Server::Window& each) { return each.frame == expected[0]; });
        return w == ws.end() ? QRegion() : w->input;
    };
    for (int steady = 0; steady < 3 && Clock::now() < deadline;) {
        std::this_thread::sleep_for(200ms);
        const QList<Server::Window> again = server.dockWindows(program->processId());
        steady = placed(again) && leftInput(again) == leftInput(windows) ? steady + 1 : 0;
        if (placed(again)) windows = again;
    }

    // On the left monitor's dock: a point of its hit region, and one above it, still in the window.
    const auto left = std::ranges::find_if(windows, [&](const Server::Window& w) { return w.frame == expected[0]; });
    const QRect hit = left->input.boundingRect();
    // The dock's own margin at its leading end: a tile there would act on the click (the idle
    // now-playing widget opens a panel above the dock, over the point beside it).
    const auto takesClicks = [&](int at) {
        const QPoint p(at, hit.center().y());
        return left->input.contains(p) && (composited || left->bounding.contains(p));
    };
    int margin = hit.left();
    while (margin < hit.center().x() && !(takesClicks(margin) && takesClicks(margin + 4))) ++margin;
    const QPoint inside = left->frame.topLeft() + QPoint(margin + 4, hit.center().y());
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

// The test's reads of a one-monitor server (1600 x 1200) on which the program runs alone.
class Screen {
public:
    explicit Screen(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Screen() { xcb_disconnect(c_); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }
    xcb_atom_t atom(const char* name) { return varomint::test::internAtom(c_, name); }

    bool compositingManagerRuns() { return varomint::test::compositingManagerRuns(c_); }

    struct Window {
        xcb_window_t id = XCB_NONE;
        QRect frame;  // root coordinates
        bool viewable = false;
        xcb_atom_t type = XCB_NONE;
    };

    // Every top-level window of the program `pid`, mapped or not, whether the window manager
    // manages it or not: the root's children, or the client inside a frame the manager made.
    QList<Window> windowsOf(qint64 pid) {
        QList<Window> out;
        const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree) return out;
        const auto* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            for (const xcb_window_t w : withClients(children[i])) {
                if (cardinal(w, atom("_NET_WM_PID")) != pid) continue;
                const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
                const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
                const auto origin = owned(xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
                if (!attributes || !geometry || !origin) continue;
                out.append({w, QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height),
                            attributes->map_state == XCB_MAP_STATE_VIEWABLE,
                            xcb_atom_t(cardinal(w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM))});
            }
        }
        return out;
    }

    // The program's viewable dock window across the screen's bottom.
    std::optional<Window> dockWindow(qint64 pid) {
        for (const Window& w : windowsOf(pid))
            if (w.viewable && w.type == atom("_NET_WM_WINDOW_TYPE_DOCK") && w.frame.width() >= 1000) return w;
        return std::nullopt;
    }

    QList<quint32> cardinals(xcb_window_t w, const char* property) {
        const auto reply = owned(xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, atom(property), XCB_ATOM_CARDINAL, 0, 64), nullptr));
        QList<quint32> out;
        if (!reply || reply->format != 32) return out;
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) out.append(data[i]);
        return out;
    }
    QList<quint32> rootCardinals(const char* property) { return cardinals(root_, property); }

    // The screen's pixels in `area` (root coordinates), as the server shows them.
    QImage pixels(const QRect& area) { return varomint::test::rootPixels(c_, area); }

private:
    // `w` and, when it holds no client of its own, the first of its children that does (the
    // window manager's frames hold the client one or two levels down).
    QList<xcb_window_t> withClients(xcb_window_t w, int depth = 0) {
        if (cardinal(w, atom("_NET_WM_PID")) >= 0 || depth == 2) return {w};
        QList<xcb_window_t> out;
        const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
        if (!tree) return out;
        const auto* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) out += withClients(children[i], depth + 1);
        return out;
    }
    qint64 cardinal(xcb_window_t w, xcb_atom_t property, xcb_atom_t type = XCB_ATOM_CARDINAL) {
        return varomint::test::cardinalProperty(c_, w, property, type);
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
};

// Five pinned applications drawn with the system's Debian logo: a red swirl on clear pixels,
// without a black pixel, so that a black box behind a tile shows.
bool pinFiveLogos(const varomint::test::ProgramHome& home, platform::ValueMap settings) {
    const QString applications = QFileInfo(home.configFolder()).dir().filePath(QStringLiteral("data/applications"));
    if (!QDir().mkpath(applications)) return false;
    QList<varomint::DockItem> items;
    for (int i = 0; i < 5; ++i) {
        const QString id = QStringLiteral("org.example.logo%1").arg(i);
        QFile entry(QStringLiteral("%1/%2.desktop").arg(applications, id));
        if (!entry.open(QIODevice::WriteOnly)) return false;
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Logo %1\nExec=true\n"
                                   "Icon=/usr/share/pixmaps/debian-logo.png\n")
                        .arg(i)
                        .toUtf8());
        items.append(varomint::DockItem(varomint::DockItem::App{.bundleIdentifier = id, .name = QStringLiteral("Logo %1").arg(i)}));
    }
    const varomint::DockProfile profile(QStringLiteral("logos"), QStringLiteral("Logos"), varomint::DockConfiguration{items});
    settings.insert(QStringLiteral("dockProfiles"), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile}));
    settings.insert(QStringLiteral("activeProfileId"), profile.id);
    return home.writeSettings(settings);
}

// Where in `area` the screen is not `ground`: the pixels' bounds (root coordinates), and how
// many of them are pure black.
struct Drawn {
    QRect bounds;
    int black = 0;
};
Drawn drawnIn(Screen& screen, const QRect& area, QRgb ground) {
    const QImage shot = screen.pixels(area);
    Drawn out;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y) & 0xffffff;
            if (p == (ground & 0xffffff)) continue;
            out.bounds |= QRect(area.x() + x, area.y() + y, 1, 1);
            out.black += p == 0;
        }
    return out;
}

// The program's dock on a server with openbox, without a compositing manager and with xcompmgr
// drawing shadows (started before the program): the screen shows the desktop everywhere beside
// what the dock draws, in its window and above it, at rest, with the name pill shown and with
// its icons magnified (no black stripe along the screen, no black box behind a tile, no dark
// band of shadow).
class X11DockWindowDrawing : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11DockWindowDrawing, ::testing::Bool(),
                         [](const auto& paramInfo) { return paramInfo.param ? "composited" : "plain"; });

TEST_P(X11DockWindowDrawing, BesideWhatTheDockDrawsTheScreenShowsTheDesktop) {
    const bool composited = GetParam();
    const QString shotSuffix = composited ? QStringLiteral("-composited") : QStringLiteral("-plain");
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    Screen screen(x.display());
    ASSERT_TRUE(screen.ok());
    if (composited) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {QStringLiteral("-c")}), nullptr) << "xcompmgr is installed";
        ASSERT_TRUE(waitFor([&] { return screen.compositingManagerRuns(); }, 10s));
    }
    // A desktop in one colour that is not black, over the whole screen.
    ASSERT_NE(x.startTestWindow(QStringLiteral("Desktop"), QStringLiteral("#3070a0"), QRect(0, 0, 1600, 1200)), nullptr);
    const QRgb ground = qRgb(0x30, 0x70, 0xa0);
    ASSERT_TRUE(waitFor([&] {
        const QImage probe = screen.pixels(QRect(800, 1190, 1, 1));
        return !probe.isNull() && (probe.pixel(0, 0) & 0xffffff) == (ground & 0xffffff);
    }, 20s)) << "the desktop is shown";

    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    // The desktop stand-in covers the screen: a dock that hid behind full-screen windows would
    // leave nothing to look at.
    ASSERT_TRUE(pinFiveLogos(home, {{QStringLiteral("hideInFullscreen"), false},
                                    {QStringLiteral("hideInFullscreenMaximizedWindows"), false}}));
    x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    const qint64 pid = program->processId();
    ASSERT_TRUE(waitFor([&] { return screen.dockWindow(pid).has_value(); }, 30s)) << "the program maps its dock";
    const QRect strip = screen.dockWindow(pid)->frame;
    ASSERT_EQ(strip, QRect(0, 1200 - 204, 1600, 204));
    // The window and the band above it, where a shadow of the window would fall.
    const QRect look = strip.adjusted(0, -40, 0, 0);

    // The dock at rest, once its tiles have found their places: drawn in the middle of the
    // bottom, well inside the window.
    std::this_thread::sleep_for(3s);
    const Drawn rest = drawnIn(screen, look, ground);
    ASSERT_FALSE(rest.bounds.isEmpty()) << "the dock is drawn";
    x.screenshot(QStringLiteral("dock-rest") + shotSuffix);
    EXPECT_GT(rest.bounds.left(), 200);
    EXPECT_LT(rest.bounds.right(), 1400);
    EXPECT_GT(rest.bounds.top(), strip.top() + 100) << "nothing drawn over the window's upper part, nor above it";
    EXPECT_EQ(rest.black, 0);

    // Resting on the middle tile: its name shows in a pill above the dock.
    const QPoint middle(rest.bounds.center().x(), rest.bounds.bottom() - 30);
    x.xdotool({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y())});
    std::this_thread::sleep_for(2s);
    const Drawn named = drawnIn(screen, look, ground);
    x.screenshot(QStringLiteral("dock-name") + shotSuffix);
    EXPECT_LT(named.bounds.top(), rest.bounds.top() - 20) << "the magnified icon and the pill stand above the dock";
    EXPECT_GT(named.bounds.left(), 200) << "nothing drawn along the screen beside the dock";
    EXPECT_LT(named.bounds.right(), 1400);
    EXPECT_LT(named.black, 40) << "no black box behind the magnified tiles and the pill";

    // Swept along the dock and away: the screen beside it is the desktop throughout.
    for (int px = rest.bounds.left() + 10; px <= rest.bounds.right() - 10; px += 16) {
        x.xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(middle.y())});
        if (px % 64 < 16) {
            const Drawn sweep = drawnIn(screen, look, ground);
            EXPECT_GT(sweep.bounds.left(), 150) << "at " << px;
            EXPECT_LT(sweep.bounds.right(), 1450) << "at " << px;
        }
    }
    // Settled where the sweep ended (mid-motion a frame may show the shape one paint behind).
    std::this_thread::sleep_for(1s);
    EXPECT_LT(drawnIn(screen, look, ground).black, 40) << "no black box behind the magnified tiles";
    x.screenshot(QStringLiteral("dock-sweep") + shotSuffix);
    x.xdotool({QStringLiteral("mousemove"), QStringLiteral("800"), QStringLiteral("300")});
    EXPECT_TRUE(waitFor([&] { return drawnIn(screen, look, ground).bounds == rest.bounds; }, 10s))
        << "back at rest, the pill gone";
    EXPECT_TRUE(program->isRunning());
}

// While the dock stays shown it reserves the screen's bottom edge as deep as it stands at rest,
// and the window manager keeps the work area above it; under auto-hide it reserves nothing.
TEST(X11DockWindowReservation, TheShownDockReservesItsEdgeAndAHidingOneDoesNot) {
    struct Case {
        const char* what;
        bool autoHide;
    };
    for (const Case& c : {Case{"always shown", false}, Case{"auto-hide", true}}) {
        SCOPED_TRACE(c.what);
        XSession x;
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        Screen screen(x.display());
        ASSERT_TRUE(screen.ok());
        varomint::test::ProgramHome home;
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        ASSERT_TRUE(home.writeSettings({{QStringLiteral("enableAutoHide"), c.autoHide}}));
        double depth = 0;
        {
            varomint::test::X11DefaultPlatform installed(x.display());
            ASSERT_TRUE(installed.error().isEmpty()) << qPrintable(installed.error());
            const varomint::DockSettings settings = varomint::DockSettings::current();
            // The edge gap, the icons and their padding.
            depth = settings.edgePadding + settings.appearance.iconSize + 10;
        }
        const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        ASSERT_NE(program, nullptr);
        const qint64 pid = program->processId();
        ASSERT_TRUE(waitFor([&] { return screen.dockWindow(pid).has_value(); }, 30s)) << "the program maps its dock";
        const xcb_window_t dock = screen.dockWindow(pid)->id;
        const QList<quint32> expected = {0, 0, 0, quint32(depth), 0, 0, 0, 0, 0, 0, 0, 1599};
        if (!c.autoHide) {
            EXPECT_TRUE(waitFor([&] { return screen.cardinals(dock, "_NET_WM_STRUT_PARTIAL") == expected; }, 15s))
                << screen.cardinals(dock, "_NET_WM_STRUT_PARTIAL").size();
            EXPECT_EQ(screen.cardinals(dock, "_NET_WM_STRUT"), expected.mid(0, 4));
            EXPECT_TRUE(waitFor([&] {
                const QList<quint32> area = screen.rootCardinals("_NET_WORKAREA");
                return area.size() >= 4 && area[3] == quint32(1200 - depth);
            }, 10s)) << "a maximised window stops at the dock";
        } else {
            std::this_thread::sleep_for(4s);
            EXPECT_TRUE(screen.cardinals(dock, "_NET_WM_STRUT_PARTIAL").isEmpty());
            EXPECT_TRUE(screen.cardinals(dock, "_NET_WM_STRUT").isEmpty());
        }
        EXPECT_TRUE(program->isRunning());
    }
}

// The icon appearance probe, a 12-point window the program keeps for itself, is no dock for the
// window manager and never stands on the screen; with and without a compositing manager.
TEST(X11DockWindowProbe, TheIconAppearanceProbeIsNoDockAndStaysOffTheScreen) {
    for (const bool composited : {false, true}) {
        SCOPED_TRACE(composited ? "composited" : "plain");
        XSession x;
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        Screen screen(x.display());
        ASSERT_TRUE(screen.ok());
        if (composited) {
            ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
            ASSERT_TRUE(waitFor([&] { return screen.compositingManagerRuns(); }, 10s));
        }
        varomint::test::ProgramHome home;
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        ASSERT_NE(program, nullptr);
        const qint64 pid = program->processId();
        ASSERT_TRUE(waitFor([&] { return screen.dockWindow(pid).has_value(); }, 30s)) << "the program maps its dock";
        const auto probes = [&] {
            QList<Screen::Window> found;
            for (const Screen::Window& w : screen.windowsOf(pid))
                if (w.frame.size() == QSize(12, 12)) found.append(w);
            return found;
        };
        ASSERT_TRUE(waitFor([&] { return !probes().isEmpty(); }, 10s)) << "the program makes its probe";
        std::this_thread::sleep_for(1s);
        for (const Screen::Window& probe : probes()) {
            EXPECT_NE(probe.type, screen.atom("_NET_WM_WINDOW_TYPE_DOCK"));
            EXPECT_FALSE(probe.viewable && probe.frame.intersects(QRect(0, 0, 1600, 1200)))
                << probe.frame.x() << "," << probe.frame.y();
        }
        EXPECT_TRUE(program->isRunning());
    }
}

}  // namespace
