// The running program used for a while, measured from outside: VaroMint Pro on a private Xvfb
// with openbox (no key bindings of its own, so the program's shortcuts reach it), eight xterms
// (each its own application) and a private session bus for its script commands. One round of use:
//   - the settings window opened by a second start of the program (which hands over), every page
//     of its sidebar shown once, closed with Control-W;
//   - every tile of the dock hovered (running applications show their preview panels), each
//     running application's preview shown by script and hidden again;
//   - a switcher session (Alt-Tab, Tab, Escape) and one by script;
//   - the control panel drawer (Alt-C) opened and closed;
//   - the dock's widget stacks paged with the scroll wheel, both ways;
//   - 40 windows (ten applications of four windows each) created and closed.
// After each round the program has settled (no drawing for a second and a half, its resident
// memory read twice a second the same within 64 kB) and its resident and anonymous memory are
// read from /proc/<pid>/status and smaps_rollup.
//   BM_X11Soak   ten rounds; "rss_mb_<n>" the resident memory after round n, "growth_pct" from the
//     second round to the tenth, "first_round_kept_mb" what the first round added to the
//     settled start.   goal: growth from round 2 to 10 under 1 %
// The program's mappings, grouped (heap, other anonymous, fonts, shared memory, libraries, other
// files), are printed at the start and after rounds 1 and 10, and what round 1 kept, by group.
// A step that cannot be done (the settings window does not open, no panel shows, the windows do not
// come or go) is reported as an error and the program ends with status 1.
// With VAROMINT_BENCH_PROGRAM=<path> another build of the program is measured (to compare two).
#include "MeasuredRun.h"
#include "ProcessMemory.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/TerminalApplications.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "support/PrivateSessionBus.h"
#include "VaroMint_Pro/scripting/ScriptingDictionary.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QRect>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::bench::MemoryGroups;
using varomint::test::ChildProcess;
using varomint::test::owned;
using varomint::test::XSession;

constexpr int kRounds = 10;
constexpr int kWindowApplications = 10;
constexpr int kWindowsEach = 4;
constexpr int kDesktopApplications = 8;
constexpr auto kStepTimeout = 20s;
// The settings window's sidebar: where it begins in the window, its group headers' and rows' heights.
constexpr int kSidebarTop = 79;
constexpr int kSidebarHeader = 26;
constexpr int kSidebarRow = 28;

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = kStepTimeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The bench's own connection to the server: the program's windows as the server has them.
class Server {
public:
    explicit Server(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Server() { xcb_disconnect(c_); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }

    std::optional<QRect> dock(qint64 pid) { return varomint::test::dockOutline(c_, pid); }

    int clientCount() { return int(clients().size()); }

    // The program's managed, mapped window titled `title`, in root coordinates.
    std::optional<QRect> managedWindow(qint64 pid, const QByteArray& title) {
        for (const xcb_window_t w : clients())
            if (cardinal(w, "_NET_WM_PID") == pid && text(w, "_NET_WM_NAME") == title && viewable(w)) return rect(w);
        return std::nullopt;
    }
    bool isActive(qint64 pid, const QByteArray& title) {
        const qint64 active = cardinal(root_, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
        for (const xcb_window_t w : clients())
            if (qint64(w) == active) return cardinal(w, "_NET_WM_PID") == pid && text(w, "_NET_WM_NAME") == title;
        return false;
    }

    // The program's mapped top-level windows that are not its dock: panels, menus, the switcher.
    int shownPanels(qint64 pid) {
        const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree) return 0;
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        int found = 0;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t w = children[i];
            if (cardinal(w, "_NET_WM_PID") != pid || cardinal(w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM) == qint64(dock) ||
                !viewable(w))
                continue;
            const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
            if (geometry && geometry->width >= 40 && geometry->height >= 40) ++found;
        }
        return found;
    }

private:
    std::vector<xcb_window_t> clients() {
        const auto list = owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!list) return {};
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        return {ids, ids + xcb_get_property_value_length(list.get()) / 4};
    }
    bool viewable(xcb_window_t w) {
        const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }
    QRect rect(xcb_window_t w) {
        const auto g = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
        const auto at = owned(xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
        return g && at ? QRect(at->dst_x, at->dst_y, g->width, g->height) : QRect();
    }
    xcb_atom_t atom(const char* name) { return varomint::test::internAtom(c_, name); }
    qint64 cardinal(xcb_window_t w, const char* property, xcb_atom_t type = XCB_ATOM_CARDINAL) {
        return varomint::test::cardinalProperty(c_, w, atom(property), type);
    }
    QByteArray text(xcb_window_t w, const char* property) {
        const auto reply = owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
        if (!reply) return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
};

// The desktop, the program on it and the scripted use of one round.
class Soak {
public:
    // The desktop and the program on it; false (with `error` said) when they cannot be had.
    bool start() {
        if (!x.error().isEmpty()) return failed(x.error());
        if (!server.ok()) return failed(QStringLiteral("cannot read the X server"));
        if (bus.address().isEmpty() || !caller.isConnected()) return failed(QStringLiteral("no private session bus"));
        for (int i = 0; i < kDesktopApplications; ++i)
            if (!programs.start(x, i, i)) return failed(QStringLiteral("cannot start xterm"));
        if (!waitUntil([&] { return server.clientCount() >= kDesktopApplications; }, 60s))
            return failed(QStringLiteral("the windows did not appear"));
        if (!home.error().isEmpty()) return failed(home.error());
        if (!home.writeSettings({})) return failed(QStringLiteral("cannot write the program's settings"));
        program = startProgram();
        if (!program) return failed(QStringLiteral("cannot start the program"));
        pid = program->processId();
        const QString service = QString::fromLatin1(varomint::kScriptingServiceName);
        if (!waitUntil([&] { return server.dock(pid).has_value(); }, 60s)) return failed(QStringLiteral("the dock did not show"));
        if (!waitUntil([&] { return caller.bus().interface()->isServiceRegistered(service).value(); }, 30s))
            return failed(QStringLiteral("the program did not take its name on the bus"));
        return true;
    }

    QString error;
    qint64 pid = -1;

    bool running() { return program && program->isRunning(); }

    // Until the dock holds still and the resident memory with it.
    bool settle() {
        x.xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("200")});
        if (!varomint::test::settled([&] { return server.dock(pid); }, 20s)) return false;
        return varomint::bench::settledResidentKilobytes(pid, 30s).has_value();
    }

    // One round of use; false (with `error` said) when a step could not be done.
    bool round() {
        return settingsWindow() && hoverTiles() && scriptedPreviews() && switcher() && drawer() && stacks() &&
               windowsComeAndGo();
    }

private:
    bool failed(const QString& why) {
        error = why;
        return false;
    }

    std::unique_ptr<ChildProcess> startProgram() {
        const QString other = qEnvironmentVariable("VAROMINT_BENCH_PROGRAM");
        QStringList environment = home.environment(x.display());
        environment.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=")); });
        environment.append(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + bus.address());
        return ChildProcess::start(other.isEmpty() ? QStringLiteral(VAROMINT_PROGRAM) : other, {}, environment);
    }

    bool key(const QString& keys) { return x.xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), keys}); }
    void pointAt(QPoint p) { x.xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}); }
    void click(QPoint p) {
        x.xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
                   QStringLiteral("1")});
    }
    bool noPanels() { return waitUntil([&] { return server.shownPanels(pid) == 0; }); }

    QDBusMessage script(const QString& method, const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString::fromLatin1(varomint::kScriptingServiceName), QString::fromLatin1(varomint::kScriptingObjectPath),
            QString::fromLatin1(varomint::kScriptingInterfaceName), method);
        message.setArguments(arguments);
        return caller.bus().call(message, QDBus::Block, 30000);
    }

    // A second start hands over to the running program, which opens its settings window; each
    // sidebar row is clicked in turn (rows 28 px high under four group headers).
    bool settingsWindow() {
        const auto second = startProgram();
        if (!second) return failed(QStringLiteral("cannot start the program a second time"));
        std::optional<QRect> window;
        if (!waitUntil([&] { return (window = server.managedWindow(pid, "VaroMint Pro")).has_value(); }))
            return failed(QStringLiteral("the settings window did not open"));
        second->waitForExit(20s);
        std::this_thread::sleep_for(500ms);
        for (const int y : sidebarRows()) {
            click(window->topLeft() + QPoint(90, y));
            std::this_thread::sleep_for(600ms);  // the page switch plays
        }
        x.screenshot(QStringLiteral("soak-settings"));
        if (!waitUntil([&] { return server.isActive(pid, "VaroMint Pro"); }))
            return failed(QStringLiteral("the settings window does not have the keyboard"));
        key(QStringLiteral("ctrl+w"));
        if (!waitUntil([&] { return !server.managedWindow(pid, "VaroMint Pro"); }))
            return failed(QStringLiteral("Control-W did not close the settings window"));
        return true;
    }
    // The rows' centres in the window: five titled groups of 6, 3, 4, 2 and 1 pages.
    static std::vector<int> sidebarRows() {
        std::vector<int> rows;
        int y = kSidebarTop + 4;
        for (const int pages : {6, 3, 4, 2, 1}) {
            y += kSidebarHeader;
            for (int i = 0; i < pages; ++i, y += kSidebarRow) rows.push_back(y + kSidebarRow / 2);
        }
        return rows;
    }

    // The pointer rests on every tile of the dock's row in turn (its name and magnification show),
    // then a running application's tile in the row's middle is right-clicked: its menu opens, and
    // Escape closes it.
    bool hoverTiles() {
        const std::optional<QRect> dock = server.dock(pid);
        if (!dock) return failed(QStringLiteral("the dock is gone"));
        const int y = dock->bottom() - 36;
        for (int x0 = dock->left() + 30; x0 < dock->right() - 20; x0 += 24) {
            pointAt({x0, y});
            std::this_thread::sleep_for(250ms);
        }
        x.screenshot(QStringLiteral("soak-hover"));
        x.xdotool({QStringLiteral("mousemove"), QString::number(dock->center().x()), QString::number(y),
                   QStringLiteral("click"), QStringLiteral("3")});
        if (!waitUntil([&] { return server.shownPanels(pid) > 0; })) return failed(QStringLiteral("the tile's menu did not open"));
        std::this_thread::sleep_for(800ms);
        x.screenshot(QStringLiteral("soak-menu"));
        key(QStringLiteral("Escape"));
        pointAt({640, 200});
        return noPanels() || failed(QStringLiteral("the tile's menu stayed"));
    }

    bool scriptedPreviews() {
        for (int i = 0; i < kDesktopApplications; ++i) {
            const QDBusMessage reply =
                script(QStringLiteral("ShowPreview"), {QVariant::fromValue(QDBusVariant(programs.name(i))), QVariantMap{}});
            if (reply.type() != QDBusMessage::ReplyMessage) return failed(QStringLiteral("show preview failed: ") + reply.errorMessage());
            if (!waitUntil([&] { return server.shownPanels(pid) > 0; }))
                return failed(QStringLiteral("the scripted preview did not show"));
            script(QStringLiteral("HidePreview"));
            if (!noPanels()) return failed(QStringLiteral("hide preview left a panel"));
        }
        return true;
    }

    // A session typed (Alt-Tab, Tab, Escape) and one by script, each ended with no panel left.
    bool switcher() {
        x.xdotool({QStringLiteral("keydown"), QStringLiteral("Alt_L"), QStringLiteral("key"), QStringLiteral("Tab")});
        std::this_thread::sleep_for(600ms);
        key(QStringLiteral("Tab"));
        key(QStringLiteral("Escape"));
        x.xdotool({QStringLiteral("keyup"), QStringLiteral("Alt_L")});
        if (!noPanels()) return failed(QStringLiteral("Escape left the switcher"));
        script(QStringLiteral("ShowSwitcher"));
        if (!waitUntil([&] { return server.shownPanels(pid) > 0; })) return failed(QStringLiteral("show switcher showed nothing"));
        script(QStringLiteral("HidePreview"));
        return noPanels() || failed(QStringLiteral("hide preview left the switcher"));
    }

    bool drawer() {
        key(QStringLiteral("alt+c"));
        if (!waitUntil([&] { return server.shownPanels(pid) > 0; })) return failed(QStringLiteral("Alt-C showed no drawer"));
        std::this_thread::sleep_for(800ms);
        x.screenshot(QStringLiteral("soak-drawer"));
        key(QStringLiteral("alt+c"));
        if (!noPanels()) {
            key(QStringLiteral("Escape"));
            if (!noPanels()) return failed(QStringLiteral("the drawer stayed"));
        }
        return true;
    }

    // The wheel turned over every tile: the stacks page, the rest ignore it.
    bool stacks() {
        const std::optional<QRect> dock = server.dock(pid);
        if (!dock) return failed(QStringLiteral("the dock is gone"));
        const int y = dock->bottom() - 36;
        for (int x0 = dock->left() + 30; x0 < dock->right() - 20; x0 += 48)
            for (const char* wheel : {"5", "5", "4", "4"}) {
                x.xdotool({QStringLiteral("mousemove"), QString::number(x0), QString::number(y), QStringLiteral("click"),
                           QString::fromLatin1(wheel)});
                std::this_thread::sleep_for(150ms);
            }
        pointAt({640, 200});
        return noPanels() || failed(QStringLiteral("a panel stayed after the wheel"));
    }

    bool windowsComeAndGo() {
        const int before = server.clientCount();
        std::vector<ChildProcess*> windows;
        for (int app = 0; app < kWindowApplications; ++app)
            for (int i = 0; i < kWindowsEach; ++i) {
                ChildProcess* w = programs.start(x, kDesktopApplications + app, app * kWindowsEach + i);
                if (!w) return failed(QStringLiteral("cannot start xterm"));
                windows.push_back(w);
            }
        if (!waitUntil([&] { return server.clientCount() >= before + int(windows.size()); }, 60s))
            return failed(QStringLiteral("the 40 windows did not appear"));
        std::this_thread::sleep_for(2s);  // the dock takes them in
        x.screenshot(QStringLiteral("soak-windows"));
        for (ChildProcess* w : windows) w->stop();
        if (!waitUntil([&] { return server.clientCount() <= before; }, 60s))
            return failed(QStringLiteral("the 40 windows did not go"));
        return true;
    }

    XSession x{XSession::WindowManagerKeys::none};
    Server server{x.display()};
    varomint::test::PrivateSessionBus bus;
    varomint::test::PrivateSessionBus::Connection caller{bus.address(), QStringLiteral("varomint-soak-caller")};
    varomint::test::TerminalApplications programs;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;
};

void BM_X11Soak(benchmark::State& state) {
    for (auto _ : state) {
        Soak soak;
        if (!soak.start()) return state.SkipWithError(qPrintable(soak.error));
        if (!soak.settle()) return state.SkipWithError("the program did not settle after its start");
        const varomint::bench::Memory start = varomint::bench::memoryOf(soak.pid);
        const MemoryGroups startGroups = varomint::bench::memoryGroups(soak.pid);
        std::printf("start: %s\n", qPrintable(startGroups.describe()));
        std::vector<varomint::bench::Memory> rounds;
        MemoryGroups afterFirst;
        for (int r = 1; r <= kRounds; ++r) {
            const auto began = Clock::now();
            if (!soak.round()) return state.SkipWithError(qPrintable(QStringLiteral("round %1: %2").arg(r).arg(soak.error)));
            if (!soak.running()) return state.SkipWithError("the program ended");
            if (!soak.settle()) return state.SkipWithError("the program did not settle after a round");
            rounds.push_back(varomint::bench::memoryOf(soak.pid));
            std::printf("round %2d: rss %7.1f MB  anonymous %7.1f MB  (%.0f s)\n", r, rounds.back().residentMb(),
                        rounds.back().anonymousMb(), std::chrono::duration<double>(Clock::now() - began).count());
            std::fflush(stdout);
            if (r == 1) afterFirst = varomint::bench::memoryGroups(soak.pid);
            if (r == kRounds) std::printf("round 10: %s\n", qPrintable(varomint::bench::memoryGroups(soak.pid).describe()));
        }
        std::printf("start:    rss %7.1f MB  anonymous %7.1f MB\n", start.residentMb(), start.anonymousMb());
        std::printf("round 1 kept, by mapping: %s\n", qPrintable(afterFirst.minus(startGroups).describe()));
        const double growth = 100.0 * (rounds.back().residentKb - rounds[1].residentKb) / rounds[1].residentKb;
        std::printf("growth from round 2 to %d: %+.2f %% (goal < 1 %%)\n", kRounds, growth);
        for (int r = 0; r < kRounds; ++r) state.counters[QStringLiteral("rss_mb_%1").arg(r + 1).toStdString()] = rounds[r].residentMb();
        state.counters["start_rss_mb"] = start.residentMb();
        state.counters["start_anon_mb"] = start.anonymousMb();
        state.counters["anon_mb_10"] = rounds.back().anonymousMb();
        state.counters["growth_pct"] = growth;
        state.counters["first_round_kept_mb"] = rounds.front().residentMb() - start.residentMb();
        state.SetIterationTime(1);
    }
}
BENCHMARK(BM_X11Soak)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the session bus connection
    return varomint::bench::runMeasured(argc, argv);
}
