// The running program with its dock shown, left alone: VaroMint Pro itself runs on a private
// Xvfb with openbox and 20 real client windows; once its dock window is mapped and it has
// settled, the processor time it uses (user + system, all threads, from /proc/<pid>/stat) is
// read over a minute of idling, and so is the X server's, which does the drawing the program
// asks for. The time reported is the program's processor time; "cpu_percent" is it against the
// minute, "server_cpu_s" the X server's processor time over the same minute.
//   BM_X11DockIdleCpu/20   goal: next to nothing (only the dock's own timed polls and the
//     drawing of what changes on screen): at most 0.05 s each for the program and the server
//   BM_X11ServerPlaysFramesAlone/8   the floor under the server's figure: no program, only a bare
//     client that queues 8 frames a second for a 35 × 31 pixel child of a 32-bit window, as the
//     dock queues its resting sky (a SYNC wait on the server's clock, a new background, a clear).
//     The time reported is the server's processor time over the minute.
// A case that cannot measure is reported as an error and the program ends with status 1.
// With VAROMINT_BENCH_PROGRAM=<path> another build of the program is measured;
// VAROMINT_BENCH_IDLE_SECONDS=<n> measures n seconds instead of 60.
#include "MeasuredRun.h"
#include "ProcessMemory.h"

#include "Platform/x11/ServerTime.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <xcb/sync.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::XSession;

constexpr int kWindowsPerProcess = 10;
// Start-up work (first layout, icon loading, the first polls) is over by then.
constexpr auto kSettle = 10s;

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> own(Reply* reply) {
    return {reply, &std::free};
}

// How long a case measures: VAROMINT_BENCH_IDLE_SECONDS when it names a positive number, else a minute.
std::chrono::seconds idleTime() {
    const int asked = qEnvironmentVariableIntValue("VAROMINT_BENCH_IDLE_SECONDS");
    return std::chrono::seconds(asked > 0 ? asked : 60);
}

using varomint::bench::cpuSeconds;

// Watches the server for the windows the window manager lists.
class Listing {
public:
    explicit Listing(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~Listing() { xcb_disconnect(c_); }
    Listing(const Listing&) = delete;
    Listing& operator=(const Listing&) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }

    QList<xcb_window_t> clients() {
        const auto reply = own(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096), nullptr));
        if (!reply) return {};
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        return QList<xcb_window_t>(ids, ids + xcb_get_property_value_length(reply.get()) / 4);
    }

    // Whether one of the process's windows is a dock window wider than the probe in a corner.
    bool dockShown(qint64 pid) {
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        for (const xcb_window_t w : clients()) {
            if (value(w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL) != pid || value(w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) != dock)
                continue;
            const auto geometry = own(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
            if (geometry && geometry->width > 100) return true;
        }
        return false;
    }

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

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
};

bool waitFor(const std::function<bool()>& done, std::chrono::seconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done() && Clock::now() < deadline) std::this_thread::sleep_for(50ms);
    return done();
}

void BM_X11DockIdleCpu(benchmark::State& state) {
    const int windows = int(state.range(0));
    XSession x;
    if (!x.error().isEmpty()) return state.SkipWithError(qPrintable(x.error()));
    Listing listing(x.display());
    if (!listing.ok()) return state.SkipWithError("cannot read the X server");
    for (int first = 0; first < windows; first += kWindowsPerProcess)
        if (!x.startTestWindow(QStringLiteral("Document %1").arg(first / kWindowsPerProcess + 1), QStringLiteral("#3060a0"),
                               {40 + 12 * (first / kWindowsPerProcess), 40, 480, 360},
                               std::min(kWindowsPerProcess, windows - first)))
            return state.SkipWithError("cannot start the test windows");
    if (!waitFor([&] { return listing.clients().size() >= windows; }, 30s))
        return state.SkipWithError("the windows did not appear");

    varomint::test::ProgramHome home;
    if (!home.error().isEmpty()) return state.SkipWithError(qPrintable(home.error()));
    const QString other = qEnvironmentVariable("VAROMINT_BENCH_PROGRAM");
    const auto program = ChildProcess::start(other.isEmpty() ? QStringLiteral(VAROMINT_PROGRAM) : other, {},
                                             home.environment(x.display()));
    if (!program) return state.SkipWithError("cannot start the program");
    if (!waitFor([&] { return listing.dockShown(program->processId()); }, 60s))
        return state.SkipWithError("the dock did not show");
    std::this_thread::sleep_for(kSettle);

    const std::chrono::seconds idle = idleTime();
    double used = 0, serverUsed = 0;
    for (auto _ : state) {
        const std::optional<double> before = cpuSeconds(program->processId());
        const std::optional<double> serverBefore = cpuSeconds(x.serverProcessId());
        std::this_thread::sleep_for(idle);
        const std::optional<double> after = cpuSeconds(program->processId());
        const std::optional<double> serverAfter = cpuSeconds(x.serverProcessId());
        if (!before || !after || !program->isRunning()) return state.SkipWithError("the program ended");
        if (!serverBefore || !serverAfter) return state.SkipWithError("cannot read the X server's processor time");
        used = *after - *before;
        serverUsed = *serverAfter - *serverBefore;
        state.SetIterationTime(used);
    }
    state.counters["cpu_percent"] = 100 * used / double(idle.count());
    state.counters["server_cpu_s"] = serverUsed;
    state.counters["idle_s"] = double(idle.count());
}

BENCHMARK(BM_X11DockIdleCpu)->Arg(20)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A 32-bit window at the bottom of the screen with a 35 × 31 pixel child whose background the
// server switches between `frames` pixmaps in turn, each switch queued behind a SYNC wait for its
// time.
class FramePlayer {
public:
    explicit FramePlayer(const QString& display)
        : c_(xcb_connect(display.toLatin1().constData(), nullptr)), player_(xcb_connect(display.toLatin1().constData(), nullptr)) {}
    ~FramePlayer() {
        xcb_disconnect(player_);
        xcb_disconnect(c_);
    }
    FramePlayer(const FramePlayer&) = delete;
    FramePlayer& operator=(const FramePlayer&) = delete;

    // Makes the windows and queues `count` frames `interval` apart; false when the server lacks
    // a 32-bit visual or the SYNC clock.
    bool start(int frames, int count, std::chrono::milliseconds interval) {
        if (xcb_connection_has_error(c_) || xcb_connection_has_error(player_)) return false;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        xcb_visualid_t visual = XCB_NONE;
        for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem && visual == XCB_NONE; xcb_depth_next(&d))
            if (d.data->depth == 32 && d.data->visuals_len > 0) visual = xcb_depth_visuals_iterator(d.data).data->visual_id;
        if (visual == XCB_NONE) return false;
        const xcb_colormap_t colormap = xcb_generate_id(c_);
        xcb_create_colormap(c_, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, visual);
        const xcb_window_t window = xcb_generate_id(c_);
        const quint32 windowValues[] = {0, 0, 1, colormap};
        xcb_create_window(c_, 32, window, screen->root, 100, qint16(screen->height_in_pixels - 150), 1400, 150, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP, windowValues);
        xcb_map_window(c_, window);
        const xcb_gcontext_t gc = xcb_generate_id(c_);
        std::vector<quint32> pixels(35 * 31);
        for (int i = 0; i < frames; ++i) {
            pixmaps_.push_back(xcb_generate_id(c_));
            xcb_create_pixmap(c_, 32, pixmaps_.back(), window, 35, 31);
            if (i == 0) xcb_create_gc(c_, gc, pixmaps_.back(), 0, nullptr);
            std::fill(pixels.begin(), pixels.end(), 0xff000000u | quint32(i * 30) << 16);
            xcb_put_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmaps_.back(), gc, 35, 31, 0, 0, 0, 32,
                          quint32(pixels.size() * 4), reinterpret_cast<const quint8*>(pixels.data()));
        }
        const xcb_window_t child = xcb_generate_id(c_);
        const quint32 childValues[] = {pixmaps_.front(), 0, colormap};
        xcb_create_window(c_, 32, child, window, 700, 60, 35, 31, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                          XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_COLORMAP, childValues);
        xcb_map_window(c_, child);
        free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));

        const xcb_sync_counter_t clock = platform::x11::serverTimeCounter(player_);
        if (clock == XCB_NONE) return false;
        const auto now = own(xcb_sync_query_counter_reply(player_, xcb_sync_query_counter(player_, clock), nullptr));
        if (!now) return false;
        const qint64 start = platform::x11::fromSync(now->counter_value) + 500;
        for (int f = 0; f < count; ++f) {
            const qint64 due = start + f * interval.count();
            const xcb_sync_waitcondition_t condition = {
                {clock, XCB_SYNC_VALUETYPE_ABSOLUTE, platform::x11::syncValue(due), XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON},
                platform::x11::syncValue(std::numeric_limits<qint64>::max())};
            xcb_sync_await(player_, 1, &condition);
            const quint32 pixmap = pixmaps_[size_t(f) % pixmaps_.size()];
            xcb_change_window_attributes(player_, child, XCB_CW_BACK_PIXMAP, &pixmap);
            xcb_clear_area(player_, 0, child, 0, 0, 0, 0);
        }
        child_ = child;
        return xcb_flush(player_) > 0;
    }

    // The pixel the child shows now; nothing when it cannot be read.
    std::optional<quint32> shownPixel() {
        const auto image = own(xcb_get_image_reply(
            c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, child_, 0, 0, 1, 1, ~0u), nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4) return std::nullopt;
        quint32 pixel = 0;
        std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
        return pixel;
    }

private:
    xcb_connection_t* c_;
    xcb_connection_t* player_;
    std::vector<xcb_pixmap_t> pixmaps_;
    xcb_window_t child_ = XCB_NONE;
};

void BM_X11ServerPlaysFramesAlone(benchmark::State& state) {
    const auto interval = std::chrono::milliseconds(1000 / state.range(0));
    XSession x;
    if (!x.error().isEmpty()) return state.SkipWithError(qPrintable(x.error()));
    const std::chrono::seconds idle = idleTime();
    FramePlayer player(x.display());
    // Queued for the minute and a margin on either side.
    if (!player.start(8, int((idle + 4s) / interval), interval))
        return state.SkipWithError("cannot play frames on the X server (no 32-bit visual or SYNC clock)");
    // The server plays them: the child shows more than one frame over its first second.
    std::this_thread::sleep_for(500ms);
    QList<quint32> shown;
    for (int i = 0; i < 8; ++i, std::this_thread::sleep_for(interval))
        if (const std::optional<quint32> pixel = player.shownPixel(); pixel && !shown.contains(*pixel)) shown.append(*pixel);
    if (shown.size() < 2) return state.SkipWithError("the X server did not play the frames");
    double serverUsed = 0;
    for (auto _ : state) {
        const std::optional<double> before = cpuSeconds(x.serverProcessId());
        std::this_thread::sleep_for(idle);
        const std::optional<double> after = cpuSeconds(x.serverProcessId());
        if (!before || !after) return state.SkipWithError("cannot read the X server's processor time");
        serverUsed = *after - *before;
        state.SetIterationTime(serverUsed);
    }
    state.counters["server_cpu_s"] = serverUsed;
    state.counters["idle_s"] = double(idle.count());
}

BENCHMARK(BM_X11ServerPlaysFramesAlone)->Arg(8)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return varomint::bench::runMeasured(argc, argv); }
