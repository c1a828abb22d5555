#include "Platform/x11/X11Clients.h"
#include "Platform/x11/X11Session.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"

#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "fixtures/x11/Polling.h"
#include "support/FileContents.h"
#include "support/KeptPicture.h"

#include <QImage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegion>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::XSession;
using varomint::test::owned;
using varomint::test::fileBytes;
using varomint::test::waitFor;

// The test's connection to the server: the width of what the program's dock window draws. Without
// a compositing manager the window is cut to the dock's outline, which grows and shrinks with
// its tiles.
class Server {
public:
    explicit Server(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Server() { xcb_disconnect(c_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }

    std::optional<int> dockWidth(qint64 pid) {
        const std::optional<QRect> outline = dockOutline(pid);
        return outline ? std::optional<int>(outline->width()) : std::nullopt;
    }

    // The dock's outline in root coordinates; none until the program maps its dock (cut to a
    // shape narrower than its window, unless the dock may fill the window's width).
    std::optional<QRect> dockOutline(qint64 pid, bool mayFillWindow = false) {
        return varomint::test::dockOutline(c_, pid, mayFillWindow);
    }

    // The screen's pixels in `area` (root coordinates), as the server shows them.
    QImage pixels(const QRect& area) { return varomint::test::rootPixels(c_, area); }

    bool compositingManagerRuns() { return varomint::test::compositingManagerRuns(c_); }

    // The program's dock window's shape in root coordinates; none until it is mapped and cut.
    std::optional<QRegion> dockShape(qint64 pid) { return varomint::test::dockShape(c_, pid); }

    // The program's mapped top-level windows other than its docks, in root coordinates.
    std::vector<QRect> mappedNonDockWindows(qint64 pid) {
        std::vector<QRect> found;
        const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree) return found;
        const auto* children = xcb_query_tree_children(tree.get());
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = children[i];
            if (cardinal(w, atom("_NET_WM_PID")) != pid || cardinal(w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) == dock)
                continue;
            const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
            const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || geometry->width < 40)
                continue;
            found.push_back(QRect(geometry->x, geometry->y, geometry->width, geometry->height));
        }
        return found;
    }

    // The mapped windows inside the program's dock window, in root coordinates, with whether
    // each takes input.
    struct Inner {
        QRect area;
        bool takesInput = true;
    };
    std::vector<Inner> dockInnerWindows(qint64 pid) {
        std::vector<Inner> found;
        const auto list = owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!list) return found;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
            if (cardinal(ids[i], atom("_NET_WM_PID")) != pid ||
                cardinal(ids[i], atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) != atom("_NET_WM_WINDOW_TYPE_DOCK"))
                continue;
            const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, ids[i]), nullptr));
            if (!tree) continue;
            const auto* children = xcb_query_tree_children(tree.get());
            for (int k = 0; k < xcb_query_tree_children_length(tree.get()); ++k) {
                const auto attributes =
                    owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, children[k]), nullptr));
                const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, children[k]), nullptr));
                const auto origin = owned(xcb_translate_coordinates_reply(
                    c_, xcb_translate_coordinates(c_, children[k], root_, 0, 0), nullptr));
                if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry || !origin) continue;
                const QRegion input = varomint::test::shapeRegion(c_, children[k], XCB_SHAPE_SK_INPUT);
                found.push_back({QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height), !input.isEmpty()});
            }
        }
        return found;
    }

private:
    xcb_atom_t atom(const char* name) { return varomint::test::internAtom(c_, name); }
    qint64 cardinal(xcb_window_t w, xcb_atom_t property, xcb_atom_t type = XCB_ATOM_CARDINAL) {
        return varomint::test::cardinalProperty(c_, w, property, type);
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
};

// The width once it has not changed for a second.
std::optional<int> settledWidth(Server& server, qint64 pid, std::chrono::milliseconds timeout) {
    return varomint::test::settled([&] { return server.dockWidth(pid); }, timeout);
}

// The built program with its default settings on a private X server, the pointer in a corner.
struct RunningProgram {
    XSession x;
    std::unique_ptr<Server> server;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;

    void start() {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        server = std::make_unique<Server>(x.display());
        ASSERT_TRUE(server->ok());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        ASSERT_NE(program, nullptr);
    }
};

// The built program with its default settings on a private X server: an xterm started after it
// gets a tile in the running section, which leaves when the xterm closes.
TEST(X11DockView, AnXtermStartedGetsItsTileAndLosesItWhenItCloses) {
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    XSession& x = run.x;
    Server& server = *run.server;
    const auto& program = run.program;
    const qint64 pid = program->processId();

    const std::optional<int> before = settledWidth(server, pid, 30s);
    ASSERT_TRUE(before) << "the program maps its dock";
    x.screenshot(QStringLiteral("dockview-before"));

    ChildProcess* xterm = x.startXterm(QStringLiteral("Dock test"), QRect(100, 100, 400, 300));
    ASSERT_NE(xterm, nullptr) << "xterm is installed";
    EXPECT_TRUE(waitFor([&] { return server.dockWidth(pid) > before; }, 20s)) << "the dock grows by the xterm's tile";
    const std::optional<int> with = settledWidth(server, pid, 10s);
    ASSERT_TRUE(with);
    EXPECT_GT(*with, *before);
    x.screenshot(QStringLiteral("dockview-xterm"));
    if (!varomint::test::pictureFolder().isEmpty()) {
        // The pointer on the xterm's tile, the last but the trash: its name shows above it.
        const QRect outline = *server.dockOutline(pid);
        const QPoint tile(outline.right() - 5 - 48 - 4 - 24, outline.center().y());
        x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y())});
        std::this_thread::sleep_for(1500ms);
        x.screenshot(QStringLiteral("dockview-hover"));
        // The pill is part of the window's outline while it shows.
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        std::this_thread::sleep_for(1500ms);
    }

    xterm->kill();
    EXPECT_TRUE(waitFor([&] { return server.dockWidth(pid) == before; }, 20s)) << "the tile leaves with the xterm";
    EXPECT_TRUE(program->isRunning());
}

// A right click on the xterm's tile opens its actions panel above the dock, drawn on the screen;
// Escape closes it again. With and without a compositing manager.
class X11DockViewActions : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11DockViewActions, ::testing::Bool(),
                         [](const auto& paramInfo) { return std::string(paramInfo.param ? "composited" : "plain"); });

TEST_P(X11DockViewActions, ARightClickOnTheXtermsTileOpensItsActionsPanelAndEscapeClosesIt) {
    const bool composited = GetParam();
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    XSession& x = run.x;
    Server& server = *run.server;
    const qint64 pid = run.program->processId();
    const std::optional<int> before = settledWidth(server, pid, 30s);
    ASSERT_TRUE(before) << "the program maps its dock";
    ChildProcess* xterm = x.startXterm(QStringLiteral("Actions test"), QRect(100, 100, 400, 300));
    ASSERT_NE(xterm, nullptr) << "xterm is installed";
    ASSERT_TRUE(waitFor([&] { return server.dockWidth(pid) > before; }, 20s)) << "the xterm gets its tile";
    ASSERT_TRUE(settledWidth(server, pid, 10s));
    const QRect outline = *server.dockOutline(pid);
    const QImage corner = server.pixels(QRect(2, 2, 1, 1));
    ASSERT_FALSE(corner.isNull());
    const QRgb ground = corner.pixel(0, 0) & 0xffffff;

    // Windows of the program standing above the dock, at least a panel's width.
    const auto panelsAbove = [&] {
        std::vector<QRect> found;
        for (const QRect& w : server.mappedNonDockWindows(pid))
            if (w.bottom() <= outline.bottom() && w.top() < outline.top() && w.width() >= 200) found.push_back(w);
        return found;
    };
    ASSERT_TRUE(panelsAbove().empty());
    if (composited) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
        EXPECT_TRUE(waitFor([&] { return server.compositingManagerRuns(); }, 10s));
    }
    // The xterm's tile: the last but the trash.
    const QPoint tile(outline.right() - 5 - 48 - 4 - 24, outline.center().y());
    x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y())});
    std::this_thread::sleep_for(500ms);
    x.xdotool({QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(waitFor([&] { return !panelsAbove().empty(); }, 15s)) << "the actions panel opens";
    // Drawn: the panel's middle is no longer the empty screen.
    const QRect panel = panelsAbove().front();
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage shot = server.pixels(panel.adjusted(panel.width() / 4, panel.height() / 4, -panel.width() / 4,
                                                             -panel.height() / 4));
            if (shot.isNull()) return false;
            int drawn = 0;
            for (int y = 0; y < shot.height(); y += 4)
                for (int px = 0; px < shot.width(); px += 4) drawn += (shot.pixel(px, y) & 0xffffff) != ground;
            return drawn > 20;
        },
        10s))
        << "the panel is drawn";
    if (!varomint::test::pictureFolder().isEmpty()) {
        std::this_thread::sleep_for(1500ms);  // past its opening animation
        x.screenshot(composited ? QStringLiteral("actions-panel-composited") : QStringLiteral("actions-panel"));
    }

    x.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    EXPECT_TRUE(waitFor([&] { return panelsAbove().empty(); }, 10s)) << "Escape closes the panel";
    EXPECT_TRUE(run.program->isRunning());
}

// How high above the screen's bottom the dock is drawn along its length: the topmost row in
// `area` with a pixel other than the empty screen's.
std::optional<int> drawnTop(Server& server, const QRect& area, QRgb ground) {
    const QImage shot = server.pixels(area);
    if (shot.isNull()) return std::nullopt;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xffffff) != (ground & 0xffffff)) return area.y() + y;
    return std::nullopt;
}

// Where the dock is drawn from along the screen at the height of `row`: the leftmost column of
// `row` with a pixel other than the empty screen's.
std::optional<int> drawnLeft(Server& server, const QRect& row, QRgb ground) {
    const QImage shot = server.pixels(row);
    if (shot.isNull()) return std::nullopt;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if ((shot.pixel(x, y) & 0xffffff) != (ground & 0xffffff)) return row.x() + x;
    return std::nullopt;
}

// The pointer moved onto the dock magnifies the icon under it, drawn taller than the dock, and
// the dock's background stretches with the grown row (the window's outline takes it in); the
// pointer gone, every icon is drawn at rest again.
TEST(X11DockView, ThePointerOverTheDockMagnifiesTheIconUnderItUntilItLeaves) {
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    XSession& x = run.x;
    Server& server = *run.server;
    const auto& program = run.program;
    const qint64 pid = program->processId();
    ASSERT_TRUE(settledWidth(server, pid, 30s)) << "the program maps its dock";
    const QRect outline = *server.dockOutline(pid);
    const QImage corner = server.pixels(QRect(2, 2, 1, 1));
    ASSERT_FALSE(corner.isNull());
    const QRgb ground = corner.pixel(0, 0);
    // The band over the dock's length, from well above it down to its bottom.
    const QRect band(outline.left(), std::max(0, outline.top() - 160), outline.width(),
                     outline.bottom() - std::max(0, outline.top() - 160));
    const std::optional<int> rest = drawnTop(server, band, ground);
    ASSERT_TRUE(rest);
    // A line just above the dock's bottom, from near the screen's left: below the magnified
    // icons, so only the background is drawn there.
    const QRect bottomStrip(20, outline.bottom() - 3, outline.center().x() - 20, 1);
    const std::optional<int> restLeft = drawnLeft(server, bottomStrip, ground);
    ASSERT_TRUE(restLeft);
    x.screenshot(QStringLiteral("magnification-rest"));

    // Across the dock from its leading end to its middle, as a hand moves it.
    const int y = outline.center().y();
    for (int px = outline.left() + 10; px <= outline.center().x(); px += 12)
        x.xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(y)});
    EXPECT_TRUE(waitFor([&] { return drawnTop(server, band, ground).value_or(*rest) < *rest - 12; }, 15s))
        << "the icon under the pointer is drawn above the dock at rest (" << *rest << ")";
    EXPECT_TRUE(waitFor([&] { return drawnLeft(server, bottomStrip, ground).value_or(*restLeft) < *restLeft - 4; }, 5s))
        << "the background reaches out past its end at rest (" << *restLeft << ")";
    x.screenshot(QStringLiteral("magnification-over"));

    x.xdotool({QStringLiteral("mousemove"), QString::number(outline.center().x()), QStringLiteral("5")});
    EXPECT_TRUE(waitFor([&] { return drawnTop(server, band, ground) == rest; }, 15s)) << "every icon comes back to rest";
    EXPECT_TRUE(waitFor([&] { return drawnLeft(server, bottomStrip, ground) == restLeft; }, 5s));
    EXPECT_TRUE(program->isRunning());
}

// The weather tile's sky, left alone at rest for a moment, is played by the X server from the
// pictures the window drew: a window of the server's inside the dock's, taking no input, shows
// the sky moving in the tile as the dock drew it, nothing around it changed. The pointer over the dock takes it back, and
// it comes again once the dock is at rest; with and without a compositing manager.
class X11DockViewSky : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11DockViewSky, ::testing::Bool(),
                         [](const auto& paramInfo) { return std::string(paramInfo.param ? "composited" : "plain"); });

TEST_P(X11DockViewSky, TheSkyAtRestIsPlayedByTheServerWithTheDocksOwnPictures) {
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    XSession& x = run.x;
    Server& server = *run.server;
    const qint64 pid = run.program->processId();
    ASSERT_TRUE(settledWidth(server, pid, 30s)) << "the program maps its dock";
    const QRect outline = *server.dockOutline(pid);
    if (GetParam()) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
        ASSERT_TRUE(waitFor([&] { return server.compositingManagerRuns(); }, 10s));
    }
    const auto played = [&] { return !server.dockInnerWindows(pid).empty(); };
    ASSERT_TRUE(waitFor(played, 30s)) << "the sky is handed to the server";
    const std::vector<Server::Inner> inner = server.dockInnerWindows(pid);
    ASSERT_EQ(inner.size(), 1u);
    const QRect sky = inner.front().area;
    EXPECT_FALSE(inner.front().takesInput);
    EXPECT_TRUE(outline.contains(sky)) << "inside the dock";

    // The pointer onto the dock: the window draws again.
    x.xdotool({QStringLiteral("mousemove"), QString::number(outline.center().x()), QString::number(outline.center().y())});
    ASSERT_TRUE(waitFor([&] { return !played(); }, 5s)) << "taken back while the dock magnifies";
    x.xdotool({QStringLiteral("mousemove"), QString::number(outline.center().x()), QStringLiteral("5")});

    // What the dock draws around the sky until it hands the sky over again, then what the screen
    // shows there: a part of the tile left standing beside the played sky would show as a picture
    // the dock never drew. (The sky itself is handed over after a few of its frames, too few to
    // compare the played ones with.)
    QSet<QByteArray> drawn;
    const QRect around = sky.adjusted(-12, -12, 12, 12) & outline;
    const auto picture = [&] {
        QImage shot = server.pixels(around);
        if (shot.isNull()) return QByteArray();
        shot = shot.convertToFormat(QImage::Format_RGB32);
        QPainter(&shot).fillRect(sky.translated(-around.topLeft()), Qt::black);
        return QByteArray(reinterpret_cast<const char*>(shot.constBits()), shot.sizeInBytes());
    };
    const auto skyPicture = [&] {
        const QImage shot = server.pixels(sky);
        return shot.isNull() ? QByteArray() : QByteArray(reinterpret_cast<const char*>(shot.constBits()), shot.sizeInBytes());
    };
    const auto until = Clock::now() + 40s;
    while (!played() && Clock::now() < until) {
        drawn.insert(picture());
        std::this_thread::sleep_for(15ms);
    }
    ASSERT_TRUE(played()) << "handed over again at rest";
    QSet<QByteArray> shown, skies;
    for (const auto end = Clock::now() + 3s; Clock::now() < end;) {
        shown.insert(picture());
        skies.insert(skyPicture());
        std::this_thread::sleep_for(15ms);
    }
    EXPECT_TRUE(played());
    EXPECT_GE(skies.size(), 3) << "the sky moves";
    x.screenshot(GetParam() ? QStringLiteral("sky-played-composited") : QStringLiteral("sky-played"));
    int foreign = 0;
    for (const QByteArray& p : std::as_const(shown)) foreign += !drawn.contains(p);
    EXPECT_EQ(foreign, 0) << "of " << shown.size() << " pictures shown around the sky, each one the dock drew";
    EXPECT_TRUE(run.program->isRunning());
}

// Previews on hover turned on: resting on the xterm's tile shows its window in the preview
// panel, and a click on the tile while another window is active brings the xterm forward; with
// and without a compositing manager (started once the dock's tiles are in place).
class X11DockViewPreviews : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11DockViewPreviews, ::testing::Bool(),
                         [](const auto& paramInfo) { return std::string(paramInfo.param ? "composited" : "plain"); });

TEST_P(X11DockViewPreviews, TheXtermsTileShowsItsWindowOnHoverAndActivatesItOnClick) {
    const bool composited = GetParam();
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    Server server(x.display());
    ASSERT_TRUE(server.ok());
    auto opened = platform::x11::X11Session::open(x.display());
    ASSERT_TRUE(opened) << qPrintable(opened.error());
    const std::shared_ptr<platform::x11::X11Session> watcher = *opened;
    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    ASSERT_TRUE(home.writeSettings({{QStringLiteral("enableWindowPreviews"), true},
                                    {QStringLiteral("hoverToActivate"), true},
                                    {QStringLiteral("debugModeEnabled"), true}}));
    const QString log = home.temporaryFolder() + QStringLiteral("/VaroMintPro-Debug.log");
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    const qint64 pid = program->processId();
    const std::optional<int> before = settledWidth(server, pid, 30s);
    ASSERT_TRUE(before) << "the program maps its dock";

    ChildProcess* xterm = x.startXterm(QStringLiteral("Preview me"), QRect(100, 100, 400, 300));
    ASSERT_NE(xterm, nullptr) << "xterm is installed";
    const auto windowOf = [&](qint64 owner) -> quint32 {
        for (const auto& w : watcher->clients().windows())
            if (w.pid == owner && w.viewable) return w.id;
        return 0;
    };
    ASSERT_TRUE(waitFor([&] { return windowOf(xterm->processId()) != 0; }, 30s));
    const quint32 terminal = windowOf(xterm->processId());
    EXPECT_TRUE(waitFor([&] { return server.dockWidth(pid) > before; }, 20s)) << "the dock grows by the xterm's tile";
    ASSERT_TRUE(settledWidth(server, pid, 10s));
    ChildProcess* other = x.startTestWindow(QStringLiteral("Other"), QStringLiteral("#406080"), QRect(700, 120, 300, 200));
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(waitFor([&] { return windowOf(other->processId()) != 0; }, 30s));
    const quint32 otherWindow = windowOf(other->processId());
    ASSERT_TRUE(waitFor([&] { return watcher->clients().activeWindow() == otherWindow; }, 20s));

    // The pointer on the xterm's tile, before the other window's and the trash.
    ASSERT_TRUE(settledWidth(server, pid, 10s));
    const QRect outline = *server.dockOutline(pid);
    const QPoint tile(outline.right() - 5 - 2 * (48 + 4) - 24, outline.center().y());
    if (composited) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
        EXPECT_TRUE(waitFor([&] { return server.compositingManagerRuns(); }, 10s));
    }
    x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y())});
    const QByteArray shown = "[DockPreview] showPanel - count=1";
    EXPECT_TRUE(waitFor([&] { return fileBytes(log).contains(shown); }, 30s))
        << fileBytes(log).right(3000).toStdString();
    // The panel is anchored at the xterm's tile, which the log names by the xterm's process.
    EXPECT_TRUE(fileBytes(log).contains(
        QStringLiteral("[Preview] showPanel - iconId=debian-xterm_%1").arg(xterm->processId()).toUtf8()));
    EXPECT_TRUE(waitFor([&] { return !server.mappedNonDockWindows(pid).empty(); }, 20s)) << "the preview panel maps";
    x.screenshot(composited ? QStringLiteral("dockview-preview-composited") : QStringLiteral("dockview-preview"));

    // Away from the dock, the other window active; then a click on the tile.
    x.xdotool({QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("500")});
    x.xdotool({QStringLiteral("windowactivate"), QString::number(otherWindow)});
    ASSERT_TRUE(waitFor([&] { return watcher->clients().activeWindow() == otherWindow; }, 20s));
    x.xdotool({QStringLiteral("mousemove"), QString::number(tile.x()), QString::number(tile.y()), QStringLiteral("click"),
               QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return watcher->clients().activeWindow() == terminal; }, 20s))
        << "active " << watcher->clients().activeWindow() << ", xterm " << terminal << "\n"
        << fileBytes(log).right(3000).toStdString();
    EXPECT_TRUE(program->isRunning());
}

// A click on the profile button at the dock's leading end opens the control-panel drawer in the
// shared panel above it, in a window that holds the whole drawer, and a second click closes it;
// with and without a compositing manager.
class X11ProfileButtonDrawer : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Compositing, X11ProfileButtonDrawer, ::testing::Bool(),
                         [](const auto& paramInfo) { return std::string(paramInfo.param ? "composited" : "plain"); });

TEST_P(X11ProfileButtonDrawer, AClickOnTheProfileButtonOpensTheDrawerAboveItAndASecondClosesIt) {
    const bool composited = GetParam();
    XSession x;
    ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
    Server server(x.display());
    ASSERT_TRUE(server.ok());
    varomint::test::ProgramHome home;
    ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
    ASSERT_TRUE(home.writeSettings({{QStringLiteral("debugModeEnabled"), true}}));
    const QString log = home.temporaryFolder() + QStringLiteral("/VaroMintPro-Debug.log");
    x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
    const auto program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
    ASSERT_NE(program, nullptr);
    const qint64 pid = program->processId();
    ASSERT_TRUE(settledWidth(server, pid, 30s)) << "the program maps its dock";
    // Measured while the window is cut to the dock's outline.
    const QRect outline = *server.dockOutline(pid);
    if (composited) {
        ASSERT_NE(x.start(QStringLiteral("xcompmgr"), {}), nullptr) << "xcompmgr is installed";
        EXPECT_TRUE(waitFor([&] { return server.compositingManagerRuns(); }, 10s));
        std::this_thread::sleep_for(1s);
    }
    // The compact button is the first control, half an icon wide, inside the dock's padding.
    const QPoint button(outline.left() + 18, outline.center().y());
    x.xdotool({QStringLiteral("mousemove"), QString::number(button.x()), QString::number(button.y()),
               QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return fileBytes(log).contains("[Panel] show - id=profileButton"); }, 20s))
        << fileBytes(log).right(3000).toStdString();
    ASSERT_TRUE(waitFor([&] { return !server.mappedNonDockWindows(pid).empty(); }, 20s)) << "the drawer maps";
    std::this_thread::sleep_for(800ms);  // its presentation has played
    const std::vector<QRect> shown = server.mappedNonDockWindows(pid);
    const bool above = std::any_of(shown.begin(), shown.end(), [&](const QRect& r) {
        return r.bottom() <= outline.top() + 10 && r.left() <= button.x() + 200 && r.right() >= button.x() - 200;
    });
    EXPECT_TRUE(above) << "the drawer stands above the button";
    // The drawer is 290 points wide inside 10 points of padding: its window holds all of it.
    int widest = 0;
    for (const QRect& r : shown) widest = std::max(widest, r.width());
    EXPECT_GE(widest, 310) << "the drawer's window is wide enough for the whole drawer";
    x.screenshot(composited ? QStringLiteral("drawer-composited") : QStringLiteral("drawer"));

    x.xdotool({QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(waitFor([&] { return server.mappedNonDockWindows(pid).empty(); }, 20s)) << "the second click closes it";
    EXPECT_TRUE(program->isRunning());
}

// A dock of forty pinned applications at the full icon size is longer than the screen: a wheel
// turned along it from xdotool (horizontal buttons, as a tilt wheel or a trackpad sends them)
// over the dock scrolls its row, and turned back scrolls it home.
TEST(X11DockView, AWheelTurnedAlongAnOverfullDockScrollsItsRow) {
    RunningProgram run;
    ASSERT_TRUE(run.home.error().isEmpty()) << qPrintable(run.home.error());
    // Forty applications of the user's own, with pictures the system has, all pinned.
    const QString applications = QFileInfo(run.home.configFolder()).dir().filePath(QStringLiteral("data/applications"));
    ASSERT_TRUE(QDir().mkpath(applications));
    const QStringList pictures = {QStringLiteral("debian-logo.png"), QStringLiteral("openbox.png"),
                                  QStringLiteral("filled-xterm_48x48.xpm"), QStringLiteral("openjdk-17.xpm")};
    QList<varomint::DockItem> items;
    for (int i = 0; i < 40; ++i) {
        const QString id = QStringLiteral("org.example.app%1").arg(i);
        QFile entry(QStringLiteral("%1/%2.desktop").arg(applications, id));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=App %1\nExec=true\nIcon=/usr/share/pixmaps/%2\n")
                        .arg(i)
                        .arg(pictures[i % pictures.size()])
                        .toUtf8());
        items.append(varomint::DockItem(varomint::DockItem::App{.bundleIdentifier = id, .name = QStringLiteral("App %1").arg(i)}));
    }
    const varomint::DockProfile profile(QStringLiteral("overfull"), QStringLiteral("Overfull"),
                                        varomint::DockConfiguration{items});
    ASSERT_TRUE(run.home.writeSettings(
        {{QStringLiteral("dockProfiles"), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
         {QStringLiteral("activeProfileId"), profile.id},
         {QStringLiteral("forceIdealIconSize"), true},
         {QStringLiteral("enableMagnification"), false}}));
    ASSERT_NO_FATAL_FAILURE(run.start());
    XSession& x = run.x;
    Server& server = *run.server;
    const qint64 pid = run.program->processId();
    ASSERT_TRUE(waitFor([&] { return server.dockOutline(pid, true).has_value(); }, 30s)) << "the program maps its dock";
    std::this_thread::sleep_for(3s);  // its tiles find their places
    const QRect outline = *server.dockOutline(pid, true);
    EXPECT_GT(outline.width(), 1200) << "the dock takes the screen's width";

    // The pointer near the dock's trailing end; the leading half is compared.
    const QPoint over(outline.right() - 120, outline.center().y());
    x.xdotool({QStringLiteral("mousemove"), QString::number(over.x()), QString::number(over.y())});
    std::this_thread::sleep_for(1500ms);
    const QRect half(outline.left(), outline.top(), outline.width() / 2, outline.height());
    const QImage rest = server.pixels(half);
    ASSERT_FALSE(rest.isNull());
    x.screenshot(QStringLiteral("dock-overfull-rest"));

    // Button 7 turns the wheel right: the row moves on toward its trailing end.
    x.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("5"), QStringLiteral("--delay"),
               QStringLiteral("60"), QStringLiteral("7")});
    EXPECT_TRUE(waitFor([&] { return server.pixels(half) != rest; }, 10s)) << "the row scrolled";
    std::this_thread::sleep_for(1500ms);
    x.screenshot(QStringLiteral("dock-overfull-scrolled"));

    // Back by as many notches (button 6): the row is home again.
    x.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("5"), QStringLiteral("--delay"),
               QStringLiteral("60"), QStringLiteral("6")});
    EXPECT_TRUE(waitFor([&] { return server.pixels(half) == rest; }, 10s)) << "the row scrolled back";
    EXPECT_TRUE(run.program->isRunning());
}

// Points of `area` outside `shape` with the shape on every side of them close by: holes the
// window shows the desktop through, in the middle of what it draws.
int holesIn(const QRegion& shape, const QRect& area) {
    constexpr int kReach = 3;
    const auto near = [&](QPoint at, QPoint step) {
        for (int i = 1; i <= kReach; ++i)
            if (shape.contains(at + step * i)) return true;
        return false;
    };
    int holes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at(x, y);
            if (!shape.contains(at) && near(at, {1, 0}) && near(at, {-1, 0}) && near(at, {0, 1}) && near(at, {0, -1}))
                ++holes;
        }
    return holes;
}

// Without a compositing manager the window is cut to what it draws. The dock grows by its
// settings tile when the settings window opens over the xterm; the xterm's tile, magnified
// under the pointer on its darker card of an application in the background, is cut whole,
// without holes the desktop would show through.
TEST(X11DockView, AMagnifiedTileInTheBackgroundIsCutWholeAfterTheDockGrew) {
    RunningProgram run;
    ASSERT_NO_FATAL_FAILURE(run.start());
    XSession& x = run.x;
    Server& server = *run.server;
    const qint64 pid = run.program->processId();
    const std::optional<int> alone = settledWidth(server, pid, 30s);
    ASSERT_TRUE(alone) << "the program maps its dock";
    ASSERT_NE(x.startXterm(QStringLiteral("Dock test"), QRect(100, 100, 400, 300)), nullptr) << "xterm is installed";
    ASSERT_TRUE(waitFor([&] { return server.dockWidth(pid) > alone; }, 20s)) << "the xterm gets its tile";
    const std::optional<int> withXterm = settledWidth(server, pid, 10s);
    ASSERT_TRUE(withXterm);
    const QRect outline = *server.dockOutline(pid);

    // A second start opens the settings window; its tile joins the dock.
    const auto second = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, run.home.environment(x.display()));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->waitForExit(20s), 0) << "the second start hands over and ends";
    ASSERT_TRUE(waitFor([&] { return server.dockWidth(pid) > withXterm; }, 20s)) << "the settings tile joins the dock";
    const std::optional<int> grown = settledWidth(server, pid, 10s);
    ASSERT_TRUE(grown);
    const QRect wide = *server.dockOutline(pid);

    // Onto the xterm's tile, the last but the trash, from the dock's leading end.
    const int y = outline.center().y();
    const int tileX = wide.right() - 5 - 48 - 4 - 24;
    for (int px = wide.left() + 10; px <= tileX; px += 12)
        x.xdotool({QStringLiteral("mousemove"), QString::number(px), QString::number(y)});
    ASSERT_TRUE(waitFor([&] { return server.dockOutline(pid).value_or(wide).top() < wide.top() - 12; }, 10s))
        << "the tile is magnified above the dock";
    std::this_thread::sleep_for(1s);
    x.screenshot(QStringLiteral("dock-grown-magnified-background-tile"));
    const std::optional<QRegion> shape = server.dockShape(pid);
    ASSERT_TRUE(shape);
    const QRect tile(tileX - 45, shape->boundingRect().top(), 90, wide.bottom() - shape->boundingRect().top());
    EXPECT_EQ(holesIn(*shape, tile), 0) << "the magnified tile in " << tile.x() << "," << tile.y() << " " << tile.width()
                                        << "x" << tile.height();
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
