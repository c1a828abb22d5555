// The built program's running tiles on a private X server, as a user coming from another dock
// relies on them: a file dragged from a file manager onto a running application's tile opens
// there (the name pill naming that tile meanwhile), a middle click with "New Window" starts a
// new window, panels and windows kept off the taskbar get no tile, and a system tray started
// after the program gets its icon. The application is a stand-in: a test window of class
// "Scribble", and a desktop entry for it whose command writes what it was started with.

#include "TrayedProgram.h"
#include "fixtures/x11/OwnWindow.h"
#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"
#include "VaroMint_Pro/settingsvalues/DockExternalDropBehavior.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "support/FileContents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using varomint::test::ChildProcess;
using varomint::test::openWindow;
using varomint::test::owned;
using varomint::test::waitFor;
using varomint::test::XSession;
using varomint::test::fileText;
using varomint::test::writeFile;
namespace K = varomint::SettingsKeys;

// The dock's default look: 48-point icons 4 apart, the row 5 points inside the dock's ends, the
// trash last.
constexpr int kTile = 48;
constexpr int kSpacing = 4;
constexpr int kInset = 5;

// The centre of the running tile `fromEnd` places before the trash (1: the last application's).
QPoint tileBeforeTrash(const QRect& outline, int fromEnd) {
    return {outline.right() - kInset - kTile / 2 - fromEnd * (kTile + kSpacing), outline.center().y()};
}

// The program on a private X server with openbox, the Scribble stand-in installed, and the
// test's own connection to the server.
class RunningTiles {
public:
    // `newWindowAction`: whether Scribble's desktop entry has a new-window action.
    explicit RunningTiles(bool newWindowAction = false) {
        const QDir base(home.filePath(QStringLiteral("test")));
        started = base.filePath(QStringLiteral("started.txt"));
        const QString command = base.filePath(QStringLiteral("bin/scribble"));
        // Each start is one line: "started" and its arguments.
        ok_ = writeFile(command, "#!/bin/sh\necho started \"$@\" >> '" + started.toUtf8() + "'\n") &&
              QFile::setPermissions(command, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QByteArray entry = "[Desktop Entry]\nType=Application\nName=Scribble\nStartupWMClass=Scribble\nExec=" +
                           command.toUtf8() + " %F\n";
        if (newWindowAction)
            entry += "Actions=new-window;\n\n[Desktop Action new-window]\nName=New Window\nExec=" + command.toUtf8() +
                     " --new-window\n";
        ok_ = ok_ && writeFile(home.filePath(QStringLiteral("data/applications/org.varomint.Scribble.desktop")), entry);
    }
    ~RunningTiles() {
        if (c_) xcb_disconnect(c_);
    }
    RunningTiles(const RunningTiles&) = delete;
    RunningTiles& operator=(const RunningTiles&) = delete;

    void start(const platform::ValueMap& settings) {
        ASSERT_TRUE(x.error().isEmpty()) << qPrintable(x.error());
        ASSERT_TRUE(home.error().isEmpty()) << qPrintable(home.error());
        ASSERT_TRUE(ok_) << "the stand-in is installed";
        c_ = xcb_connect(qPrintable(x.display()), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(c_));
        ASSERT_TRUE(home.writeSettings(settings));
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
        program = ChildProcess::startProgram(QStringLiteral(VAROMINT_PROGRAM), {}, home.environment(x.display()));
        ASSERT_NE(program, nullptr);
        const std::optional<QRect> first = settledOutline(30s);
        ASSERT_TRUE(first) << "the program maps its dock";
        outline = *first;
    }

    // Starts the Scribble window and waits for the dock to take its tile.
    void startScribble() {
        ASSERT_NE(x.startTestWindow(QStringLiteral("Scribble"), QStringLiteral("#c08040"), QRect(700, 250, 300, 200), 1,
                                    QStringLiteral("Scribble")),
                  nullptr);
        ASSERT_TRUE(waitFor([&] { return grew(); }, 20s)) << "the running Scribble gets a tile";
        const std::optional<QRect> now = settledOutline(10s);
        ASSERT_TRUE(now);
        outline = *now;
    }

    std::optional<QRect> settledOutline(std::chrono::milliseconds timeout) {
        return varomint::test::settled([this] { return varomint::test::dockOutline(c_, program->processId()); }, timeout);
    }
    std::optional<QRegion> shape() { return varomint::test::dockShape(c_, program->processId()); }
    bool grew() {
        const auto now = varomint::test::dockOutline(c_, program->processId());
        return now && now->width() > outline.width();
    }
    xcb_connection_t* connection() const { return c_; }

    void move(QPoint to) { x.xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())}); }

    QString log() const { return home.debugLog(); }

    XSession x;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;
    QString started;  // the stand-in's record of its starts
    QRect outline;    // the dock's, as last settled

private:
    bool ok_ = false;
    xcb_connection_t* c_ = nullptr;
};

// A file dragged from a file manager (a real XDND source) onto the running Scribble's tile: the
// name pill over the dock stands over that tile, not its neighbour (the drag source's own tile),
// and the drop starts Scribble's command with the file.
TEST(X11DockRunningTiles, AFileDroppedOnARunningApplicationsTileOpensWithIt) {
    RunningTiles run;
    const QString status = run.home.filePath(QStringLiteral("test/drag-status.txt"));
    const QString dropped = run.home.filePath(QStringLiteral("test/Documents/notes.txt"));
    ASSERT_TRUE(writeFile(dropped, "notes\n"));
    ChildProcess* source = run.x.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                                       {dropped, status, QStringLiteral("100"), QStringLiteral("100"),
                                        QStringLiteral("240"), QStringLiteral("160")});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    ASSERT_NO_FATAL_FAILURE(run.start(
        {{K::dockExternalDropBehavior().name(),
          varomint::StoredForm<varomint::DockExternalDropBehavior>::encode(varomint::DockExternalDropBehavior::dragToApp)},
         {QStringLiteral("debugModeEnabled"), true}}));
    ASSERT_NO_FATAL_FAILURE(run.startScribble());
    const QRect rest = run.outline;
    const QPoint tile = tileBeforeTrash(rest, 1);

    // Pressed in the source's window and moved, the drag begins; it rests on the tile.
    run.move({200, 180});
    run.x.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step) run.move({200 + 6 * step, 180 + 4 * step});
    for (int step = 1; step <= 8; ++step)
        run.move({224 + (tile.x() - 224) * step / 8, 196 + (tile.y() - 196) * step / 8});
    std::optional<QRect> pill;
    const bool named = waitFor([&] {
        const std::optional<QRegion> shape = run.shape();
        if (!shape || shape->boundingRect().top() >= rest.top() - 10) return false;
        // The pill is what stands highest above the row.
        QRect top;
        for (const QRect& r : *shape)
            if (r.top() == shape->boundingRect().top()) top |= r;
        pill = top;
        return true;
    }, 5s);
    std::this_thread::sleep_for(500ms);
    run.x.screenshot(QStringLiteral("dock-drop-running-tile"));
    run.x.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"done"); }, 10s))
        << "the drag ends; the source heard:\n" << qPrintable(fileText(status));

    EXPECT_TRUE(named) << "a name pill shows during the drag";
    if (pill) {
        EXPECT_LE(std::abs(pill->center().x() - tile.x()), kTile / 2)
            << "the pill (" << pill->center().x() << ") stands over the tile under the pointer (" << tile.x() << ")";
    }
    EXPECT_TRUE(waitFor([&] { return fileText(run.started).contains(dropped); }, 10s))
        << "Scribble is started with the file; it recorded:\n" << qPrintable(fileText(run.started))
        << "the source heard:\n" << qPrintable(fileText(status)) << "the program logged:\n" << qPrintable(run.log());
    EXPECT_TRUE(fileText(status).trimmed().endsWith(u"done copy")) << qPrintable(fileText(status));
    EXPECT_TRUE(run.program->isRunning());
}

// The name pill of a tile goes once the pointer has gone far from the dock: after a rest on the
// tile, going away along the screen's bottom edge, and after a file dragged over the tile goes on
// elsewhere.
TEST(X11DockRunningTiles, ATilesNamePillGoesOnceThePointerIsFarAway) {
    RunningTiles run;
    const QString status = run.home.filePath(QStringLiteral("test/drag-status.txt"));
    const QString dragged = run.home.filePath(QStringLiteral("test/Documents/notes.txt"));
    ASSERT_TRUE(writeFile(dragged, "notes\n"));
    ChildProcess* source = run.x.start(QStringLiteral(VAROMINT_X11_DRAG_SOURCE),
                                       {dragged, status, QStringLiteral("100"), QStringLiteral("100"),
                                        QStringLiteral("240"), QStringLiteral("160")});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitFor([&] { return fileText(status).contains(u"ready"); }, 20s));
    ASSERT_NO_FATAL_FAILURE(run.start(
        {{K::dockExternalDropBehavior().name(),
          varomint::StoredForm<varomint::DockExternalDropBehavior>::encode(varomint::DockExternalDropBehavior::dragToApp)}}));
    ASSERT_NO_FATAL_FAILURE(run.startScribble());
    const QRect rest = run.outline;
    const QPoint tile = tileBeforeTrash(rest, 1);
    const auto pillShows = [&] {
        const std::optional<QRegion> shape = run.shape();
        return shape && shape->boundingRect().top() < rest.top() - 10;
    };
    QPoint at(200, 180);
    const auto glide = [&](QPoint to, int steps) {
        for (int step = 1; step <= steps; ++step) {
            at = at + (to - at) / (steps - step + 1);
            run.move(at);
            std::this_thread::sleep_for(15ms);
        }
    };

    // At rest on the tile, then away along the bottom edge to the screen's end.
    run.move(at);
    glide(tile, 12);
    ASSERT_TRUE(waitFor(pillShows, 5s)) << "the pill names the tile under the pointer";
    glide({tile.x(), rest.top() - 4}, 2);
    glide({4, rest.top() - 4}, 10);
    const bool goneAtRest = waitFor([&] { return !pillShows(); }, 10s);
    if (!goneAtRest) run.x.screenshot(QStringLiteral("dock-pill-left-behind"));
    EXPECT_TRUE(goneAtRest) << "the pill goes once the pointer is far away";

    // A file dragged over the tile, then on far up the screen.
    glide({200, 180}, 8);
    run.x.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    glide({224, 196}, 4);
    glide(tile, 10);
    const bool named = waitFor(pillShows, 5s);
    glide({700, 300}, 10);
    const bool goneAfterDrag = waitFor([&] { return !pillShows(); }, 10s);
    if (!goneAfterDrag) run.x.screenshot(QStringLiteral("dock-pill-left-after-drag"));
    run.x.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(named) << "the pill names the tile the file is over";
    EXPECT_TRUE(goneAfterDrag) << "the pill goes once the drag has gone far away";
    EXPECT_TRUE(waitFor([&] { return fileText(status).contains(u"done"); }, 10s)) << qPrintable(fileText(status));
    EXPECT_TRUE(run.program->isRunning());
}

// A middle click on the running Scribble's tile with "New Window" as its action starts the desktop
// entry's new-window action where it has one, else a new instance.
struct NewWindowCase {
    const char* name;
    bool newWindowAction;
    const char* start;  // the line the stand-in records
};

void PrintTo(const NewWindowCase& c, std::ostream* out) { *out << c.name; }

class X11DockMiddleClick : public ::testing::TestWithParam<NewWindowCase> {};

INSTANTIATE_TEST_SUITE_P(Entries, X11DockMiddleClick,
                         ::testing::Values(NewWindowCase{"newWindowAction", true, "started --new-window"},
                                           NewWindowCase{"noAction", false, "started"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_P(X11DockMiddleClick, NewWindowStartsANewWindowOfTheApplication) {
    RunningTiles run(GetParam().newWindowAction);
    ASSERT_NO_FATAL_FAILURE(run.start(
        {{K::middleClickAction().name(),
          varomint::StoredForm<varomint::IconGestureAction>::encode(varomint::IconGestureAction::newWindow)},
         {QStringLiteral("debugModeEnabled"), true}}));
    ASSERT_NO_FATAL_FAILURE(run.startScribble());
    run.move(tileBeforeTrash(run.outline, 1));
    std::this_thread::sleep_for(500ms);
    run.x.xdotool({QStringLiteral("click"), QStringLiteral("2")});
    EXPECT_TRUE(waitFor([&] { return !fileText(run.started).isEmpty(); }, 10s))
        << "a new window is asked for; the program logged:\n" << qPrintable(run.log());
    EXPECT_EQ(fileText(run.started).trimmed().toStdString(), GetParam().start);
    EXPECT_TRUE(run.program->isRunning());
}

bool managed(xcb_connection_t* c, xcb_window_t w) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto list = owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, varomint::test::internAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr));
    if (!list) return false;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i)
        if (ids[i] == w) return true;
    return false;
}

// A panel (a dock-type window) and a window kept off the taskbar get no running tile; a plain
// window of the same program does.
TEST(X11DockRunningTiles, PanelsAndWindowsOffTheTaskbarGetNoTile) {
    RunningTiles run;
    ASSERT_NO_FATAL_FAILURE(run.start({}));
    struct Case {
        const char* name;
        const char* type;
        const char* state;
        bool tile;
    };
    const Case cases[] = {
        {"Panel", "_NET_WM_WINDOW_TYPE_DOCK", nullptr, false},
        {"Hidden", nullptr, "_NET_WM_STATE_SKIP_TASKBAR", false},
        {"Plain", "_NET_WM_WINDOW_TYPE_NORMAL", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const xcb_window_t w = openWindow(run.connection(), c.name, c.type, c.state);
        ASSERT_TRUE(waitFor([&] { return managed(run.connection(), w); }, 10s)) << "the window manager manages it";
        if (c.tile) {
            EXPECT_TRUE(waitFor([&] { return run.grew(); }, 20s)) << "the window gets a tile";
            const std::optional<QRect> now = run.settledOutline(10s);
            ASSERT_TRUE(now);
            EXPECT_GE(now->width(), run.outline.width() + kTile) << "a whole tile";
        } else {
            // Long enough for a tile to come: the plain window's comes well within it.
            std::this_thread::sleep_for(4s);
            const std::optional<QRect> now = run.settledOutline(10s);
            ASSERT_TRUE(now);
            EXPECT_EQ(now->width(), run.outline.width()) << "no tile for it";
        }
    }
    run.x.screenshot(QStringLiteral("dock-running-tiles-filter"));
    EXPECT_TRUE(run.program->isRunning());
}

// A system tray started after the program (trayer takes the tray selection and announces it)
// gets the program's status icon without a restart.
TEST(X11DockRunningTiles, ATrayStartedAfterTheProgramGetsItsIcon) {
    RunningTiles run;
    ASSERT_NO_FATAL_FAILURE(run.start({}));
    varomint::test::Server server(run.x.display());
    ASSERT_TRUE(server.ok());
    ASSERT_FALSE(server.trayIcon());
    ASSERT_NE(run.x.start(QStringLiteral("trayer"),
                          {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                           QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                           QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                           QStringLiteral("true")}),
              nullptr)
        << "trayer is installed";
    EXPECT_TRUE(waitFor([&] { return server.trayIcon().has_value(); }, 30s)) << "the tray shows the program's icon";
    run.x.screenshot(QStringLiteral("tray-started-later"));
    EXPECT_TRUE(run.program->isRunning());
}

}  // namespace
