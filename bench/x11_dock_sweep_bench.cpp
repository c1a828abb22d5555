// The running dock measured from outside: VaroMint Pro itself runs on a private Xvfb with openbox
// and N xterms, each its own application (a copy of xterm under its own name); its processor time (user +
// system, all threads) comes from /proc/<pid>/stat and its frames are read from the dock window's
// damage as the X server reports it, rectangle by rectangle.
// A frame is one drawing of the window: the rectangles one flush of the program puts on the
// server arrive as a burst of reports, so reports whose server timestamps lie within a
// millisecond of the one before are one frame ("damage_reports" counts them all). The display
// shows at most one frame per refresh; a program that flushes twice within a millisecond shows
// one picture, not two.
// The dock has settled when, for a second and a half, it has drawn nothing but looped
// animations, as the weather tile's sky plays for ever: frames drawn again and again through
// that time (at least three times, early and late in it), each of one and the same rectangle or
// all within one box no larger than the dock window is high. Any other drawing (the row, a tile's
// content changing, an animation that ends) restarts the quiet time.
//   BM_X11DockSweep/<xterms>/<compositor>   the pointer crosses the dock's drawn row and back,
//     2 px every 8 ms; the time reported is the processor time of one sweep; "frames_per_s" the
//     frames drawn per second of it, "cpu_ms_per_frame" the processor time per frame, "sweep_s"
//     its length. With <compositor> 1, `xcompmgr -c` runs before the program starts.
//     goal: no more frames than the display shows (60 a second) and at most 3 ms of CPU each;
//     per sweep at most 1.0 CPU-s with 8 applications and 2.5 CPU-s with 40 (under xcompmgr)
//   BM_X11DockStartup/<xterms>   from the program's start until its dock has settled (its last
//     drawing before a quiet second and a half); "mapped_ms" until its dock window is mapped,
//     "rss_mb" its resident memory once settled, "cpu_s" its processor time from its start until
//     the quiet time is over (the quiet time's own, a looped animation's, included).
//     goal: settled under 300 ms; with 40, at most 0.40 CPU-s; at most 41 MB with 8, 44 MB with 40
//   BM_X11DockStartupWithStacks/<xterms>   the same start with five widget stacks on the dock (the
//     built-in library's four and a calendar) in place of the default two.   goal: at most 60 MB
//   BM_X11DockNewTile/<xterms>   from a new application's window mapping until the dock draws
//     its tile (its drawn row changes length); "settled_ms" until its last drawing before a quiet
//     second and a half, "cpu_s" the program's processor time per start.   goal: drawn within 20 ms,
//     at most 0.05 CPU-s
// With VAROMINT_TEST_PICTURES set, each sweep case leaves pictures of the screen with the pointer
// resting in the row's middle and away from the dock, taken after the measured sweep, and each
// start-up case one of the settled dock.
// A case that cannot measure is reported as an error and the program ends with status 1.
// With VAROMINT_BENCH_PROGRAM=<path> another build of the program is measured (to compare two).
#include "BenchApplications.h"
#include "MeasuredRun.h"
#include "ProcessMemory.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/SimPlatform.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/dockmodel/WidgetStackConfig.h"
#include "VaroMint_Pro/settings/StoredForm.h"
#include "support/KeptPicture.h"

#include <QFile>
#include <QRect>
#include <QScopeGuard>

#include <benchmark/benchmark.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>

#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::XSession;

constexpr auto kStep = 8ms;
constexpr int kStepPixels = 2;
constexpr auto kQuiet = 1500ms;
constexpr auto kSettleTimeout = 15s;
constexpr int kNewApplications = 5;
// Damage reports this close (server milliseconds) to the one before belong to the same frame.
constexpr quint32 kSameFrameMs = 1;
// A rectangle drawn this often within the quiet time, always the same, is a looped animation.
constexpr int kLoopRepeats = 3;

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> own(Reply* reply) {
    return {reply, &std::free};
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// utime + stime, fields 14 and 15 of the stat line (counted after the command name).
std::optional<double> cpuSeconds(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = file.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0) return std::nullopt;
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    if (fields.size() < 13) return std::nullopt;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

// The measuring client: its own connection, moving the pointer through XTEST, finding the
// program's dock window and following its drawing (XDamage) and the windows mapped on the root.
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

    int clientCount() {
        const auto reply = own(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
        return reply ? xcb_get_property_value_length(reply.get()) / 4 : 0;
    }

    // The process's dock-type window wider than the appearance probe, or none.
    xcb_window_t dockWindow(qint64 pid) {
        const auto reply = own(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!reply) return XCB_NONE;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
            const xcb_window_t w = ids[i];
            if (value(w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL) != pid ||
                value(w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) != dock)
                continue;
            const auto geometry = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
            if (geometry && geometry->width > 100) return w;
        }
        return XCB_NONE;
    }

    void watch(xcb_window_t window) {
        watched_ = window;
        damage_ = xcb_generate_id(c_);
        // Every rectangle as it is drawn, so that a frame's extent is known.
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

    // Pumps until the watched window has drawn nothing but a looped animation for `kQuiet`; the
    // time of its last other drawing (`since` when there was none).
    std::optional<Clock::time_point> settle(Clock::time_point since) {
        const auto deadline = Clock::now() + kSettleTimeout;
        while (Clock::now() < deadline) {
            pump(Clock::now() + 50ms);
            const auto now = Clock::now();
            if (now - since < kQuiet) continue;
            const std::optional<Clock::time_point> last = lastDrawingBesidesLoop(since, now - kQuiet);
            if (!last || now - *last >= kQuiet) return last.value_or(since);
        }
        return std::nullopt;
    }

    long frames() const { return frames_; }
    long reports() const { return reports_; }
    std::optional<Clock::time_point> lastMap() const { return lastMap_; }
    void forgetMap() { lastMap_.reset(); }

    std::function<void()> onFrame;

private:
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

    struct Frame {
        Clock::time_point at;
        QRect area;
    };

    void damaged(const xcb_damage_notify_event_t& report) {
        const QRect area(report.area.x, report.area.y, report.area.width, report.area.height);
        // Unsigned, so a timestamp that wrapped round still gives the distance.
        const bool sameFrame = reports_ > 0 && quint32(report.timestamp - lastReportTime_) <= kSameFrameMs;
        lastReportTime_ = report.timestamp;
        height_ = report.geometry.height;
        ++reports_;
        if (sameFrame && !history_.empty()) {
            history_.back().area |= area;
        } else {
            ++frames_;
            history_.push_back({Clock::now(), area});
        }
        while (history_.size() > 4096) history_.pop_front();
        if (onFrame) onFrame();
    }

    // The last frame after `since` that is not part of a looped animation running through the
    // quiet time [quietFrom, now); none when there is no such frame. Frames of a loop are drawn
    // at least kLoopRepeats times in that time, in its first and in its last third: either the
    // same rectangle each time (a tile redrawn whole), or the parts a frame changes, all within
    // one box no larger than the window is high (a tile's own picture).
    std::optional<Clock::time_point> lastDrawingBesidesLoop(Clock::time_point since, Clock::time_point quietFrom) const {
        struct Seen {
            int times = 0;
            Clock::time_point first, last;
            void add(Clock::time_point at) {
                if (times++ == 0) first = at;
                last = at;
            }
        };
        const auto third = kQuiet / 3;
        const auto throughout = [&](const Seen& s) {
            return s.times >= kLoopRepeats && s.first < quietFrom + third && s.last >= quietFrom + kQuiet - third;
        };
        std::map<std::tuple<int, int, int, int>, Seen> same;
        const auto key = [](const QRect& r) { return std::tuple(r.x(), r.y(), r.width(), r.height()); };
        for (const Frame& frame : history_)
            if (frame.at >= quietFrom) same[key(frame.area)].add(frame.at);
        const auto repeated = [&](const QRect& area) {
            const auto it = same.find(key(area));
            return it != same.end() && throughout(it->second);
        };
        Seen parts;
        QRect box;
        for (const Frame& frame : history_)
            if (frame.at >= quietFrom && !repeated(frame.area)) {
                parts.add(frame.at);
                box |= frame.area;
            }
        const bool partsLoop = throughout(parts) && box.width() <= height_ && box.height() <= height_;
        const auto looped = [&](const QRect& area) { return repeated(area) || (partsLoop && box.contains(area)); };
        for (auto it = history_.rbegin(); it != history_.rend() && it->at > since; ++it)
            if (!looped(it->area)) return it->at;
        return std::nullopt;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t watched_ = XCB_NONE;
    xcb_damage_damage_t damage_ = XCB_NONE;
    int damageNotify_ = -1;
    long frames_ = 0;
    long reports_ = 0;
    xcb_timestamp_t lastReportTime_ = 0;
    int height_ = 0;  // the watched window's
    std::deque<Frame> history_;
    std::optional<Clock::time_point> lastMap_;
    bool ok_ = false;
};

// A desktop with `applications` xterms, optionally a compositing manager, and the program on it.
struct Desktop {
    XSession x;
    varomint::bench::BenchApplications programs;
    std::unique_ptr<Observer> observer;
    varomint::test::ProgramHome home;
    std::unique_ptr<ChildProcess> program;
    xcb_window_t dock = XCB_NONE;
    Clock::time_point started;
    Clock::time_point mapped;
    QString error;

    Desktop(int applications, bool compositor, const platform::ValueMap& settings = {}) {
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
        for (int i = 0; i < applications; ++i)
            if (!programs.start(x, i)) {
                error = QStringLiteral("cannot start xterm");
                return;
            }
        const auto deadline = Clock::now() + 60s;
        while (observer->clientCount() < applications && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
        if (observer->clientCount() < applications) {
            error = QStringLiteral("the windows did not appear");
            return;
        }
        if (!home.error().isEmpty()) {
            error = home.error();
            return;
        }
        if (!settings.isEmpty() && !home.writeSettings(settings)) {
            error = QStringLiteral("cannot write the program's settings");
            return;
        }
        const QString other = qEnvironmentVariable("VAROMINT_BENCH_PROGRAM");
        started = Clock::now();
        program = ChildProcess::start(other.isEmpty() ? QStringLiteral(VAROMINT_PROGRAM) : other, {},
                                      home.environment(x.display()));
        if (!program) {
            error = QStringLiteral("cannot start the program");
            return;
        }
        while ((dock = observer->dockWindow(program->processId())) == XCB_NONE && Clock::now() < started + 60s)
            std::this_thread::sleep_for(5ms);
        mapped = Clock::now();
        if (dock == XCB_NONE) {
            error = QStringLiteral("the dock did not show");
            return;
        }
        observer->watch(dock);
    }

    // The row through the middle of the dock's tiles, in the window.
    int tileRow() const {
        const Observer::Geometry g = observer->geometry(dock);
        return g.height - 36;
    }
};

void BM_X11DockSweep(benchmark::State& state) {
    Desktop desktop(int(state.range(0)), state.range(1) != 0);
    if (!desktop.error.isEmpty()) return state.SkipWithError(qPrintable(desktop.error));
    Observer& observer = *desktop.observer;
    if (!observer.settle(desktop.mapped)) return state.SkipWithError("the dock did not settle");
    const Observer::Geometry g = observer.geometry(desktop.dock);
    const int row = desktop.tileRow();
    const auto span = observer.drawnSpan(desktop.dock, row);
    if (!span) return state.SkipWithError("the dock draws no row");
    const int y = g.y + row;
    const int from = g.x + span->first + 4, to = g.x + span->second - 4;
    const qint64 pid = desktop.program->processId();

    double cpu = 0, seconds = 0;
    long frames = 0, reports = 0;
    for (auto _ : state) {
        observer.movePointer(from, y);
        observer.pump(Clock::now() + 1s);
        const long framesBefore = observer.frames();
        const long reportsBefore = observer.reports();
        const std::optional<double> before = cpuSeconds(pid);
        const auto start = Clock::now();
        auto next = start;
        for (int pass = 0; pass < 2; ++pass) {
            for (int step = 0; step <= (to - from) / kStepPixels; ++step) {
                observer.movePointer(pass == 0 ? from + step * kStepPixels : to - step * kStepPixels, y);
                next += kStep;
                observer.pump(next);
            }
        }
        const std::optional<double> after = cpuSeconds(pid);
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        frames = observer.frames() - framesBefore;
        reports = observer.reports() - reportsBefore;
        if (!before || !after || !desktop.program->isRunning()) return state.SkipWithError("the program ended");
        cpu = *after - *before;
        state.SetIterationTime(cpu);
        if (!varomint::test::pictureFolder().isEmpty()) {
            // Outside the measured sweep: the pointer resting in the row's middle, then away.
            observer.movePointer((from + to) / 2, y);
            observer.pump(Clock::now() + 1500ms);
            desktop.x.screenshot(QStringLiteral("sweep-%1-%2-magnified").arg(state.range(0)).arg(state.range(1)));
        }
        observer.movePointer(g.x + g.width / 2, std::max(0, g.y - 300));
        observer.pump(Clock::now() + 1500ms);
        desktop.x.screenshot(QStringLiteral("sweep-%1-%2-rest").arg(state.range(0)).arg(state.range(1)));
    }
    state.counters["frames_per_s"] = double(frames) / seconds;
    state.counters["cpu_ms_per_frame"] = frames > 0 ? 1000 * cpu / double(frames) : 0;
    state.counters["sweep_s"] = seconds;
    state.counters["damage_reports"] = double(reports);
    state.counters["span_px"] = to - from;
}

// A dock of five widget stacks (the built-in library's four kinds and a calendar), the running
// applications beside them.
platform::ValueMap fiveStacks() {
    namespace K = varomint::SettingsKeys;
    // The keys' built-in defaults are made on a platform; a simulated one serves for writing them.
    auto built = platform::sim::makeSimPlatform(platform::sim::SimPlatform::Options{});
    if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
    std::unique_ptr<platform::Platform> previous = platform::Platform::install(std::move(built->platform));
    const auto restore = qScopeGuard([&] { platform::Platform::install(std::move(previous)); });
    using Size = varomint::WidgetStackConfig::SlotSize;
    QList<varomint::WidgetStackConfig> stacks;
    const auto add = [&](const QString& id, Size size, const QStringList& types) {
        varomint::WidgetStackConfig stack{id, std::nullopt, size};
        for (const QString& type : types)
            stack.widgetInstances.push_back({.id = id + QLatin1Char('-') + type, .typeId = type});
        stacks.push_back(stack);
    };
    add(QStringLiteral("bench-now-playing"), Size::single, {QStringLiteral("nowPlaying")});
    add(QStringLiteral("bench-weather"), Size::single, {QStringLiteral("weather")});
    add(QStringLiteral("bench-clock-battery"), Size::double_, {QStringLiteral("clock"), QStringLiteral("battery")});
    add(QStringLiteral("bench-trash"), Size::single, {QStringLiteral("trash")});
    add(QStringLiteral("bench-calendar"), Size::single, {QStringLiteral("calendar")});
    varomint::DockConfiguration dock;
    for (const varomint::WidgetStackConfig& stack : stacks)
        dock.pinnedItems.push_back(varomint::DockItem(varomint::DockItem::WidgetStackReference{stack.id}));
    const varomint::DockProfile profile(QStringLiteral("home"), QStringLiteral("Home"), dock);
    return {{K::dockProfiles().name(), varomint::StoredForm<QList<varomint::DockProfile>>::encode({profile})},
            {K::activeProfileId().name(), profile.id},
            {K::widgetStackLibrary().name(), varomint::StoredForm<QList<varomint::WidgetStackConfig>>::encode(stacks)}};
}

void measureStartup(benchmark::State& state, const platform::ValueMap& settings, const QString& shot) {
    for (auto _ : state) {
        Desktop desktop(int(state.range(0)), false, settings);
        if (!desktop.error.isEmpty()) return state.SkipWithError(qPrintable(desktop.error));
        const auto settled = desktop.observer->settle(desktop.mapped);
        if (!settled) return state.SkipWithError("the dock did not settle");
        state.SetIterationTime(std::chrono::duration<double>(*settled - desktop.started).count());
        state.counters["mapped_ms"] = msBetween(desktop.started, desktop.mapped);
        state.counters["rss_mb"] = varomint::bench::memoryOf(desktop.program->processId()).residentMb();
        const std::optional<double> cpu = cpuSeconds(desktop.program->processId());
        if (!cpu) return state.SkipWithError("the program ended");
        state.counters["cpu_s"] = *cpu;
        desktop.x.screenshot(QStringLiteral("%1-%2").arg(shot).arg(state.range(0)));
    }
}

void BM_X11DockStartup(benchmark::State& state) { measureStartup(state, {}, QStringLiteral("startup")); }
void BM_X11DockStartupWithStacks(benchmark::State& state) {
    measureStartup(state, fiveStacks(), QStringLiteral("startup-stacks"));
}

void BM_X11DockNewTile(benchmark::State& state) {
    const int applications = int(state.range(0));
    Desktop desktop(applications, false);
    if (!desktop.error.isEmpty()) return state.SkipWithError(qPrintable(desktop.error));
    Observer& observer = *desktop.observer;
    if (!observer.settle(desktop.mapped)) return state.SkipWithError("the dock did not settle");
    const int row = desktop.tileRow();
    const qint64 pid = desktop.program->processId();

    double drawn = 0, settledMs = 0, cpu = 0;
    int measured = 0;
    for (auto _ : state) {
        for (int i = 0; i < kNewApplications; ++i) {
            const auto spanBefore = observer.drawnSpan(desktop.dock, row);
            std::optional<Clock::time_point> changed;
            observer.onFrame = [&] {
                if (!changed && observer.lastMap() && observer.drawnSpan(desktop.dock, row) != spanBefore)
                    changed = Clock::now();
            };
            observer.forgetMap();
            const std::optional<double> before = cpuSeconds(pid);
            if (!desktop.programs.start(desktop.x, applications + i)) return state.SkipWithError("cannot start xterm");
            const auto deadline = Clock::now() + 10s;
            while (!observer.lastMap() && Clock::now() < deadline) observer.pump(Clock::now() + 5ms);
            if (!observer.lastMap()) return state.SkipWithError("the new window did not map");
            const Clock::time_point map = *observer.lastMap();
            const auto settled = observer.settle(map);
            observer.onFrame = nullptr;
            const std::optional<double> after = cpuSeconds(pid);
            if (!settled || !changed || !before || !after) return state.SkipWithError("the dock drew no new tile");
            drawn += msBetween(map, *changed);
            settledMs += msBetween(map, *settled);
            cpu += *after - *before;
            ++measured;
        }
        state.SetIterationTime(drawn / 1000 / measured);
    }
    state.counters["settled_ms"] = settledMs / measured;
    state.counters["cpu_s"] = cpu / measured;
}

BENCHMARK(BM_X11DockSweep)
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
