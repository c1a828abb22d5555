// The running dock measured from outside, beside Plank: VaroMint Pro itself, and when
// /usr/bin/plank exists Plank 0.11 (the peer dock Debian ships), each on a fresh desktop of its
// own: a private Xvfb of 1920 x 1080 with openbox, real applications (xterms, each its own
// application under a name of its own, and xclock, xeyes, xcalc and xlogo), a private session
// bus, and a home of its own. A case runs the two docks in turn (ours, Plank, ours, Plank, ...),
// VAROMINT_BENCH_RUNS times each (5 unless set), and reports the medians: the time and the plain
// counters are ours, the "plank_" counters Plank's, and "ratio" ours over Plank's for the
// case's main figure. When Plank is not installed or does not show its dock, its column is left
// out and the run says so on stderr. With VAROMINT_BENCH_PROGRAM=<path> another build of the
// program takes our column (to compare two builds, each beside Plank).
// The dock's processor time is user + system time of all its threads from /proc; Plank's
// includes its bamfdaemon, which tracks the running applications for it. Resident memory is the
// dock's own process (plank alone).
// A frame is a picture the display shows: the dock window's damage (as the X server reports
// it, rectangle by rectangle, for the window and the children drawn in it) is cut into
// intervals of one refresh (16.7 ms of the server's clock), and each interval with any drawing
// is one frame. A dock that splits one drawing into several flushes gets no better figure, and
// no dock can show more than 60 frames a second; "damage_reports" counts the reports, and
// "kpx_per_frame" the thousands of pixels they cover per frame (a rectangle reported twice counts
// twice).
// A dock is at rest once it has drawn nothing at all for a second and a half; an animation that
// loops for ever never rests, and a case that waits for rest then fails. Drawing wholly inside a
// child window of the dock's while the dock's processes take under 1 ms of processor time in
// that time is the X server's, playing frames queued long before (our weather sky at rest).
//   BM_X11DockSweep/<apps>/<compositor>   the pointer crosses the dock's row of tiles and back,
//     2 px every 8 ms, then leaves it; the time reported is the processor time from the sweep's
//     start until the dock rests after it (the quiet time included), "sweep_cpu_s" the part of it
//     while the pointer moves (what the dock draws once it has left, such as an animated tile,
//     not counted); "frames_per_s" the frames shown per second of the sweep, "cpu_ms_per_frame"
//     the processor time per frame, "sweep_s" the sweep's length, "span_px" the row's width. With <compositor> 1, `xcompmgr -c` runs before the dock starts.
//     Each dock runs as it is set by default: ours magnifies the tiles under the pointer (to
//     160 %), Plank does not zoom.
//     goal: no more frames than the display shows and at most 3 ms of CPU each
//   BM_X11DockSweepAlike/<apps>/<magnified>   the same sweep under xcompmgr with both docks
//     doing the same: with <magnified> 0 neither magnifies (ours with magnification turned off),
//     with 1 both do, to 160 % (Plank with its zoom on at that size).
//     goal: per sweep at most 0.8 x Plank's CPU with 8 applications and at most Plank's with 40
//   BM_X11DockStartup/<apps>   from the dock's start until it rests (its last drawing before the
//     quiet time); "mapped_ms" until its dock window is mapped, "rss_mb" its resident memory
//     once at rest, "cpu_s" its processor time from its start until then.
//     goal: at rest within 300 ms; CPU at most Plank's; memory at most Plank's
//   BM_X11DockStartupWithStacks/<apps>   our start with five widget stacks on the dock (the
//     built-in library's four and a calendar) in place of the default two; Plank has none.
//     goal: at most 60 MB
//   BM_X11DockNewTile/<apps>   from a new application's window mapping until the dock draws
//     its tile (its drawn row changes length), over five new applications; "settled_ms" until
//     the dock rests after each, "cpu_s" the dock's processor time per new application.
//     goal: drawn within 20 ms, at most 0.05 CPU-s
// <apps> counts the applications' windows: xclock, xeyes, xcalc, xlogo and as many xterms as make
// up the rest.
// With VAROMINT_TEST_PICTURES set, each sweep leaves pictures of the screen with the pointer
// resting in the row's middle and away from the dock, and each start-up one of the resting dock.
// A case that cannot measure is reported as an error and the program ends with status 1.
#include "MeasuredRun.h"
#include "PlankDock.h"
#include "ProcessMemory.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/FiveWidgetStacks.h"
#include "fixtures/x11/TerminalApplications.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "Platform/core/Platform.h"
#include "support/KeptPicture.h"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::bench::PlankDock;
using varomint::test::ChildProcess;
using varomint::test::XSession;

constexpr auto kStep = 8ms;
constexpr int kStepPixels = 2;
constexpr auto kQuiet = 1500ms;
constexpr auto kSettleTimeout = 15s;
constexpr int kNewApplications = 5;
// A dock that takes less processor time than this in the quiet time does no work of its own.
constexpr std::chrono::nanoseconds kIdleCpu = 1ms;
// One refresh of a 60 Hz display, in the server's milliseconds.
constexpr double kRefreshMs = 1000.0 / 60;
const QStringList kSmallApplications{QStringLiteral("xclock"), QStringLiteral("xeyes"), QStringLiteral("xcalc"),
                                     QStringLiteral("xlogo")};

enum class Dock { ours, plank };

int runs() {
    bool ok = false;
    const int set = qEnvironmentVariableIntValue("VAROMINT_BENCH_RUNS", &ok);
    return ok && set > 0 ? set : 5;
}

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> own(Reply* reply) {
    return {reply, &std::free};
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

using varomint::bench::cpuSeconds;

// The sum over a dock's processes; none when one of them has ended.
std::optional<double> cpuSeconds(const std::vector<qint64>& pids) {
    double sum = 0;
    for (const qint64 pid : pids) {
        const std::optional<double> one = cpuSeconds(pid);
        if (!one) return std::nullopt;
        sum += *one;
    }
    return sum;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The measuring client: its own connection, moving the pointer through XTEST, finding a dock's
// window and following its drawing (XDamage) and the windows mapped on the root.
class Observer {
public:
    explicit Observer(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const auto version = own(xcb_damage_query_version_reply(
            c_, xcb_damage_query_version(c_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!version || !extension || !extension->present) return;
        damageNotify_ = extension->first_event + XCB_DAMAGE_NOTIFY;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
        ok_ = true;
    }
    ~Observer() { xcb_disconnect(c_); }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    bool ok() const { return ok_ && !xcb_connection_has_error(c_); }

    int clientCount() { return int(clients().size()); }

    // The process's mapped dock-type window wider than `minimumWidth`, or none.
    xcb_window_t dockWindow(qint64 pid, int minimumWidth) {
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        for (const xcb_window_t w : clients()) {
            if (value(w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL) != pid ||
                value(w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) != dock)
                continue;
            const auto attributes = own(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
            const auto geometry = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && geometry &&
                geometry->width > minimumWidth)
                return w;
        }
        return XCB_NONE;
    }

    // Follows `window`, the dock of the processes `pids`.
    void watch(xcb_window_t window, std::vector<qint64> pids) {
        watched_ = window;
        pids_ = std::move(pids);
        damage_ = xcb_generate_id(c_);
        // Every rectangle as it is drawn, so that no drawing goes unseen.
        xcb_damage_create(c_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        sync();
    }

    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Geometry geometry(xcb_window_t window) {
        const auto g = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        if (!g) return {};
        const auto at = own(xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr));
        return {at ? at->dst_x : g->x, at ? at->dst_y : g->y, g->width, g->height};
    }

    // The first and last column the window draws on its row `y` (an ARGB window leaves the rest
    // clear; an opaque one is read against its first column).
    std::optional<std::pair<int, int>> drawnSpan(xcb_window_t window, int y) {
        const Geometry g = geometry(window);
        if (g.width <= 0 || y < 0 || y >= g.height) return std::nullopt;
        const auto reply = own(xcb_get_image_reply(
            c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, int16_t(y), uint16_t(g.width), 1, ~0u), nullptr));
        if (!reply || xcb_get_image_data_length(reply.get()) < g.width * 4) return std::nullopt;
        const auto* pixels = reinterpret_cast<const quint32*>(xcb_get_image_data(reply.get()));
        const bool alpha = reply->depth == 32;
        const auto drawn = [&](int x) { return alpha ? (pixels[x] >> 24) != 0 : pixels[x] != pixels[0]; };
        int first = 0, last = g.width - 1;
        while (first < g.width && !drawn(first)) ++first;
        while (last > first && !drawn(last)) --last;
        if (first >= last) return std::nullopt;
        return std::pair{first, last};
    }

    void movePointer(int x, int y) {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
        xcb_flush(c_);
    }

    // Reads events until `until`, counting the watched window's drawings and the windows mapped.
    void pump(Clock::time_point until) {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                const auto freed = own(event);
                const int type = event->response_type & 0x7f;
                if (type == damageNotify_) {
                    damaged(*reinterpret_cast<const xcb_damage_notify_event_t*>(event));
                } else if (type == XCB_MAP_NOTIFY) {
                    lastMap_ = Clock::now();
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left <= 0ms) return;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&fd, 1, int(std::max<long>(1, left.count())));
        }
    }

    // Pumps until the dock has drawn nothing for `kQuiet`; the time of its last drawing (`since`
    // when there was none), or none when it keeps drawing. Drawing wholly inside one of the
    // window's child windows while the dock's processes take under kIdleCpu of processor time
    // in the quiet time is the X server playing frames the dock queued long before (as a looped
    // sky is played): the server's, not the dock's.
    std::optional<Clock::time_point> settle(Clock::time_point since) {
        std::deque<std::pair<Clock::time_point, std::chrono::nanoseconds>> ran;
        const auto after = [&](const std::optional<Clock::time_point>& at) { return at && *at > since ? *at : since; };
        const auto deadline = Clock::now() + kSettleTimeout;
        while (Clock::now() < deadline) {
            children_ = childAreas();
            pump(Clock::now() + 50ms);
            const auto now = Clock::now();
            ran.emplace_back(now, runTime());
            while (ran.size() > 1 && ran[1].first <= now - kQuiet) ran.pop_front();
            const Clock::time_point last = after(lastDrawing_);
            if (now - last < kQuiet) continue;
            if (now - after(lastChildDrawing_) >= kQuiet) return last;
            if (ran.front().first <= now - kQuiet && ran.back().second - ran.front().second < kIdleCpu) return last;
        }
        return std::nullopt;
    }

    long frames() const { return frames_; }
    long reports() const { return reports_; }
    double damagedPixels() const { return damagedPixels_; }
    std::optional<Clock::time_point> lastMap() const { return lastMap_; }
    void forgetMap() { lastMap_.reset(); }

    // Called on each damage report.
    std::function<void()> onDrawing;

private:
    std::vector<xcb_window_t> clients() {
        const auto reply = own(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!reply) return {};
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        return {ids, ids + xcb_get_property_value_length(reply.get()) / 4};
    }
    xcb_atom_t atom(const char* name) {
        const auto reply = own(xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }
    qint64 value(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
        const auto reply = own(xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, type, 0, 1), nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) < 4) return -1;
        return *static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    }
    void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    // The mapped child windows of the watched one, in its coordinates.
    std::vector<QRect> childAreas() {
        const auto tree = own(xcb_query_tree_reply(c_, xcb_query_tree(c_, watched_), nullptr));
        if (!tree) return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        std::vector<QRect> areas;
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const auto attributes =
                own(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, children[i]), nullptr));
            const auto g = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && g)
                areas.emplace_back(g->x, g->y, g->width, g->height);
        }
        return areas;
    }

    // The processor time the dock's processes have run, all their threads (schedstat, in ns).
    std::chrono::nanoseconds runTime() const {
        qint64 sum = 0;
        for (const qint64 pid : pids_)
            for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile file(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid).arg(task));
                if (file.open(QIODevice::ReadOnly)) sum += file.readAll().split(' ').first().toLongLong();
            }
        return std::chrono::nanoseconds(sum);
    }

    void damaged(const xcb_damage_notify_event_t& report) {
        // The refresh interval the report falls in; the server's clock wraps after 49 days,
        // which no run reaches.
        const auto refresh = qint64(double(report.timestamp) / kRefreshMs);
        ++reports_;
        const QRect area(report.area.x, report.area.y, report.area.width, report.area.height);
        damagedPixels_ += double(area.width()) * area.height();
        const bool inChild = std::any_of(children_.begin(), children_.end(), [&](const QRect& c) { return c.contains(area); });
        (inChild ? lastChildDrawing_ : lastDrawing_) = Clock::now();
        if (frames_ == 0 || refresh != lastRefresh_) ++frames_;
        lastRefresh_ = refresh;
        if (onDrawing) onDrawing();
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
    xcb_damage_damage_t damage_ = XCB_NONE;
    int damageNotify_ = -1;
    long frames_ = 0;
    long reports_ = 0;
    double damagedPixels_ = 0;
    qint64 lastRefresh_ = 0;
    xcb_window_t watched_ = XCB_NONE;
    std::vector<qint64> pids_;
    std::vector<QRect> children_;
    std::optional<Clock::time_point> lastDrawing_;       // outside the child windows
    std::optional<Clock::time_point> lastChildDrawing_;  // inside one of them
    std::optional<Clock::time_point> lastMap_;
    bool ok_ = false;
};

// A desktop of 1920 x 1080 with `windows` applications' windows, optionally a compositing
// manager, and one dock on it.
struct Desktop {
    XSession x{XSession::WindowManagerKeys::standard, {QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24")}};
    varomint::test::TerminalApplications programs;
    std::unique_ptr<Observer> observer;
    varomint::test::ProgramHome home;
    ChildProcess::Announced bus;
    std::unique_ptr<ChildProcess> program;
    std::unique_ptr<PlankDock> plank;
    Dock kind;
    xcb_window_t dock = XCB_NONE;
    Clock::time_point started;
    Clock::time_point mapped;
    QString error;

    // `plankZoom`: Plank's zoom (see PlankDock).
    Desktop(Dock which, int windows, bool compositor, const platform::ValueMap& settings = {}, int plankZoom = 0)
        : kind(which) {
        if (!x.error().isEmpty()) {
            error = x.error();
            return;
        }
        observer = std::make_unique<Observer>(x.display());
        if (!observer->ok()) {
            error = QStringLiteral("cannot read the X server");
            return;
        }
        if (compositor && !x.start(QStringLiteral("xcompmgr"), {QStringLiteral("-c")})) {
            error = QStringLiteral("cannot start xcompmgr");
            return;
        }
        const int terminals = std::max(0, windows - int(kSmallApplications.size()));
        for (int i = 0; i < terminals; ++i)
            if (!programs.start(x, i)) {
                error = QStringLiteral("cannot start xterm");
                return;
            }
        for (int i = 0; i < windows - terminals; ++i)
            if (!x.start(kSmallApplications[i], {QStringLiteral("-geometry"), QStringLiteral("+%1+40").arg(1000 + 200 * i)})) {
                error = QStringLiteral("cannot start %1").arg(kSmallApplications[i]);
                return;
            }
        const auto deadline = Clock::now() + 60s;
        while (observer->clientCount() < windows && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
        if (observer->clientCount() < windows) {
            error = QStringLiteral("the windows did not appear");
            return;
        }
        if (kind == Dock::ours ? !startOurs(settings) : !startPlank(plankZoom)) return;
        // Plank's first window is a small one of its own; the dock's is as wide as its row.
        while ((dock = observer->dockWindow(processIds().front(), 100)) == XCB_NONE && Clock::now() < started + 60s)
            std::this_thread::sleep_for(5ms);
        mapped = Clock::now();
        if (dock == XCB_NONE) {
            error = QStringLiteral("the dock did not show");
            return;
        }
        observer->watch(dock, processIds());
    }

    std::vector<qint64> processIds() const {
        return kind == Dock::ours ? std::vector<qint64>{program->processId()} : plank->processIds();
    }
    bool isRunning() const { return kind == Dock::ours ? program->isRunning() : plank->isRunning(); }

    // The row through the middle of the dock's tiles, in the window.
    int tileRow() const {
        const Observer::Geometry g = observer->geometry(dock);
        // Plank's 48-pixel icons stand on its bottom edge with their padding.
        return g.height - (kind == Dock::ours ? 36 : 32);
    }

private:
    bool startOurs(const platform::ValueMap& settings) {
        if (!home.error().isEmpty()) {
            error = home.error();
            return false;
        }
        if (!settings.isEmpty() && !home.writeSettings(settings)) {
            error = QStringLiteral("cannot write the program's settings");
            return false;
        }
        bus = varomint::bench::privateSessionBus();
        if (!bus.process || bus.line.isEmpty()) {
            error = QStringLiteral("the session bus did not start (is dbus-daemon installed?)");
            return false;
        }
        const QString other = qEnvironmentVariable("VAROMINT_BENCH_PROGRAM");
        QStringList environment = home.environment(x.display());
        environment.append(QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + QString::fromUtf8(bus.line));
        started = Clock::now();
        program = ChildProcess::start(other.isEmpty() ? QStringLiteral(VAROMINT_PROGRAM) : other, {}, environment);
        if (!program) error = QStringLiteral("cannot start the program");
        return bool(program);
    }
    bool startPlank(int zoom) {
        plank = std::make_unique<PlankDock>(x.display(), zoom);
        started = plank->started();
        error = plank->error();
        return error.isEmpty();
    }
};

// Whether a case measures Plank too: when it is installed. Said once on stderr when it is not.
bool withPlank() {
    static const bool installed = [] {
        const bool found = PlankDock::installed();
        if (!found) std::fprintf(stderr, "Plank (%s) is not installed: its column is left out\n", qPrintable(PlankDock::program()));
        return found;
    }();
    return installed;
}

// A case's figures over its runs, per dock: the medians go to the counters.
class Figures {
public:
    void add(Dock dock, const std::map<std::string, double>& figures) {
        for (const auto& [name, value] : figures) values_[dock][name].push_back(value);
    }
    double median(Dock dock, const std::string& name) const {
        const auto d = values_.find(dock);
        if (d == values_.end()) return 0;
        const auto v = d->second.find(name);
        return v == d->second.end() ? 0 : ::median(v->second);
    }
    bool has(Dock dock) const { return values_.contains(dock); }
    void forget(Dock dock) { values_.erase(dock); }
    // Ours as the counters and `main` as the time; Plank's as "plank_" counters and the ratio.
    void report(benchmark::State& state, const std::string& main) const {
        state.SetIterationTime(median(Dock::ours, main));
        for (const auto& [name, values] : values_.at(Dock::ours))
            if (name != main) state.counters[name] = ::median(values);
        if (!has(Dock::plank)) return;
        for (const auto& [name, values] : values_.at(Dock::plank)) state.counters["plank_" + name] = ::median(values);
        const double theirs = median(Dock::plank, main);
        state.counters["ratio"] = theirs > 0 ? median(Dock::ours, main) / theirs : 0;
    }

private:
    std::map<Dock, std::map<std::string, std::vector<double>>> values_;
};

// Runs `measure` on a fresh desktop for each dock in turn, `runs()` times each; a Plank that
// cannot be measured is said on stderr and left out, a failure of ours fails the case.
template <typename Measure>
std::optional<Figures> alternate(benchmark::State& state, bool plankToo, Measure measure) {
    Figures figures;
    bool plank = plankToo && withPlank();
    for (int run = 0; run < runs(); ++run) {
        for (const Dock dock : {Dock::ours, Dock::plank}) {
            if (dock == Dock::plank && !plank) continue;
            std::map<std::string, double> one;
            const QString failed = measure(dock, one);
            if (failed.isEmpty()) {
                figures.add(dock, one);
            } else if (dock == Dock::ours) {
                state.SkipWithError(qPrintable(failed));
                return std::nullopt;
            } else {
                std::fprintf(stderr, "Plank could not be measured (%s): its column is left out\n", qPrintable(failed));
                plank = false;
                figures.forget(Dock::plank);
            }
        }
    }
    return figures;
}

// What the docks of a sweep do under the pointer: each as it is set by default (ours magnifies,
// Plank does not zoom), neither, or both, to the same size.
enum class Magnification { asSet, neither, both };
// Our default magnification, as Plank's zoom.
constexpr int kOurMagnificationPercent = 160;

// One sweep of the dock's row and back on a desktop of `windows`; its figures into `out`.
QString sweep(Dock kind, int windows, bool compositor, Magnification magnification, std::map<std::string, double>& out,
              const QString& shot) {
    const platform::ValueMap ours = magnification == Magnification::neither
                                        ? platform::ValueMap{{QStringLiteral("enableMagnification"), false}}
                                        : platform::ValueMap{};
    Desktop desktop(kind, windows, compositor, ours, magnification == Magnification::both ? kOurMagnificationPercent : 0);
    if (!desktop.error.isEmpty()) return desktop.error;
    Observer& observer = *desktop.observer;
    if (!observer.settle(desktop.mapped)) return QStringLiteral("the dock did not come to rest after its start");
    const Observer::Geometry g = observer.geometry(desktop.dock);
    const int row = desktop.tileRow();
    const auto span = observer.drawnSpan(desktop.dock, row);
    if (!span) return QStringLiteral("the dock draws no row");
    const int y = g.y + row;
    const int from = g.x + span->first + 4, to = g.x + span->second - 4;
    const std::vector<qint64> pids = desktop.processIds();

    observer.movePointer(from, y);
    if (!observer.settle(Clock::now())) return QStringLiteral("the dock did not come to rest under the pointer");
    const long framesBefore = observer.frames();
    const long reportsBefore = observer.reports();
    const double pixelsBefore = observer.damagedPixels();
    const std::optional<double> before = cpuSeconds(pids);
    const auto start = Clock::now();
    auto next = start;
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step <= (to - from) / kStepPixels; ++step) {
            observer.movePointer(pass == 0 ? from + step * kStepPixels : to - step * kStepPixels, y);
            next += kStep;
            observer.pump(next);
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const long frames = observer.frames() - framesBefore;
    const long reports = observer.reports() - reportsBefore;
    const double pixels = observer.damagedPixels() - pixelsBefore;
    const std::optional<double> swept = cpuSeconds(pids);
    // The pointer leaves the dock, as a user's does once done with it.
    observer.movePointer(g.x + g.width / 2, std::max(0, g.y - 300));
    if (!observer.settle(Clock::now())) return QStringLiteral("the dock did not come to rest after the sweep");
    const std::optional<double> after = cpuSeconds(pids);
    if (!before || !swept || !after || !desktop.isRunning()) return QStringLiteral("the dock ended");
    const double cpu = *after - *before;
    out = {{"cpu_s", cpu},
           {"sweep_cpu_s", *swept - *before},
           {"frames_per_s", double(frames) / seconds},
           {"cpu_ms_per_frame", frames > 0 ? 1000 * cpu / double(frames) : 0},
           {"sweep_s", seconds},
           {"damage_reports", double(reports)},
           {"kpx_per_frame", frames > 0 ? pixels / 1000 / double(frames) : 0},
           {"span_px", double(to - from)}};
    if (!varomint::test::pictureFolder().isEmpty()) {
        // After the measured sweep: the pointer resting in the row's middle, then away.
        observer.movePointer((from + to) / 2, y);
        observer.pump(Clock::now() + 1500ms);
        desktop.x.screenshot(shot + QStringLiteral("-magnified"));
        observer.movePointer(g.x + g.width / 2, std::max(0, g.y - 300));
        observer.pump(Clock::now() + 1500ms);
        desktop.x.screenshot(shot + QStringLiteral("-rest"));
    }
    return {};
}

QString dockName(Dock dock) { return dock == Dock::ours ? QStringLiteral("ours") : QStringLiteral("plank"); }

void measureSweep(benchmark::State& state, bool compositor, Magnification magnification) {
    const int windows = int(state.range(0));
    for (auto _ : state) {
        const auto figures = alternate(state, true, [&](Dock dock, std::map<std::string, double>& out) {
            return sweep(dock, windows, compositor, magnification, out,
                         QStringLiteral("sweep-%1-%2-%3-%4")
                             .arg(windows)
                             .arg(int(compositor))
                             .arg(int(magnification))
                             .arg(dockName(dock)));
        });
        if (!figures) return;
        figures->report(state, "cpu_s");
    }
}

void BM_X11DockSweep(benchmark::State& state) {
    measureSweep(state, state.range(1) != 0, Magnification::asSet);
}
void BM_X11DockSweepAlike(benchmark::State& state) {
    measureSweep(state, true, state.range(1) != 0 ? Magnification::both : Magnification::neither);
}
// From the dock's start until it rests; its figures into `out`.
QString startup(Dock kind, int windows, const platform::ValueMap& settings, std::map<std::string, double>& out,
                const QString& shot) {
    Desktop desktop(kind, windows, false, settings);
    if (!desktop.error.isEmpty()) return desktop.error;
    const auto settled = desktop.observer->settle(desktop.mapped);
    if (!settled) return QStringLiteral("the dock did not come to rest");
    const std::optional<double> cpu = cpuSeconds(desktop.processIds());
    if (!cpu || !desktop.isRunning()) return QStringLiteral("the dock ended");
    out = {{"settled_s", std::chrono::duration<double>(*settled - desktop.started).count()},
           {"mapped_ms", msBetween(desktop.started, desktop.mapped)},
           {"rss_mb", varomint::bench::memoryOf(desktop.processIds().front()).residentMb()},
           {"cpu_s", *cpu}};
    desktop.x.screenshot(shot);
    return {};
}

void measureStartup(benchmark::State& state, bool plankToo, const platform::ValueMap& settings, const QString& shot) {
    const int windows = int(state.range(0));
    for (auto _ : state) {
        const auto figures = alternate(state, plankToo, [&](Dock dock, std::map<std::string, double>& out) {
            return startup(dock, windows, settings, out, QStringLiteral("%1-%2-%3").arg(shot).arg(windows).arg(dockName(dock)));
        });
        if (!figures) return;
        figures->report(state, "settled_s");
    }
}

void BM_X11DockStartup(benchmark::State& state) { measureStartup(state, true, {}, QStringLiteral("startup")); }
void BM_X11DockStartupWithStacks(benchmark::State& state) {
    measureStartup(state, false, varomint::test::fiveWidgetStacks(), QStringLiteral("startup-stacks"));
}

// Five new applications started one after another on a resting dock; their figures into `out`.
QString newTiles(Dock kind, int windows, std::map<std::string, double>& out) {
    Desktop desktop(kind, windows, false);
    if (!desktop.error.isEmpty()) return desktop.error;
    Observer& observer = *desktop.observer;
    if (!observer.settle(desktop.mapped)) return QStringLiteral("the dock did not come to rest after its start");
    const int row = desktop.tileRow();
    const std::vector<qint64> pids = desktop.processIds();
    double drawn = 0, settledMs = 0, cpu = 0;
    for (int i = 0; i < kNewApplications; ++i) {
        const auto spanBefore = observer.drawnSpan(desktop.dock, row);
        std::optional<Clock::time_point> changed;
        observer.onDrawing = [&] {
            if (!changed && observer.lastMap() && observer.drawnSpan(desktop.dock, row) != spanBefore)
                changed = Clock::now();
        };
        const auto forget = qScopeGuard([&] { observer.onDrawing = nullptr; });
        observer.forgetMap();
        const std::optional<double> before = cpuSeconds(pids);
        if (!desktop.programs.start(desktop.x, windows + i)) return QStringLiteral("cannot start xterm");
        const auto deadline = Clock::now() + 10s;
        while (!observer.lastMap() && Clock::now() < deadline) observer.pump(Clock::now() + 5ms);
        if (!observer.lastMap()) return QStringLiteral("the new window did not map");
        const Clock::time_point map = *observer.lastMap();
        const auto settled = observer.settle(map);
        const std::optional<double> after = cpuSeconds(pids);
        if (!settled || !changed || !before || !after) return QStringLiteral("the dock drew no new tile");
        drawn += msBetween(map, *changed);
        settledMs += msBetween(map, *settled);
        cpu += *after - *before;
    }
    out = {{"drawn_s", drawn / 1000 / kNewApplications},
           {"settled_ms", settledMs / kNewApplications},
           {"cpu_s", cpu / kNewApplications}};
    return {};
}

void BM_X11DockNewTile(benchmark::State& state) {
    const int windows = int(state.range(0));
    for (auto _ : state) {
        const auto figures = alternate(state, true, [&](Dock dock, std::map<std::string, double>& out) {
            return newTiles(dock, windows, out);
        });
        if (!figures) return;
        figures->report(state, "drawn_s");
    }
}

BENCHMARK(BM_X11DockSweep)
    ->Args({8, 0})
    ->Args({8, 1})
    ->Args({40, 0})
    ->Args({40, 1})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_X11DockSweepAlike)
    ->Args({8, 0})
    ->Args({8, 1})
    ->Args({40, 0})
    ->Args({40, 1})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_X11DockStartup)->Arg(8)->Arg(40)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_X11DockStartupWithStacks)->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_X11DockNewTile)->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return varomint::bench::runMeasured(argc, argv); }
