// The running program with its dock shown, left alone: VaroMint Pro itself runs on a private
// Xvfb with openbox and 20 real client windows; once its dock window is mapped and it has
// settled, the processor time it uses (user + system, all threads, from /proc/<pid>/stat) is
// read over a minute of idling, and so is the X server's, which does the drawing the program
// asks for. The time reported is the program's processor time; "cpu_percent" is it against the
// minute, "server_cpu_s" the X server's processor time over the same minute.
//   BM_X11DockIdleCpu/20   goal: next to nothing (only the dock's own timed polls and the
//     drawing of what changes on screen): at most 0.05 s each for the program and the server
// A case that cannot measure is reported as an error and the program ends with status 1.
// With VAROMINT_BENCH_PROGRAM=<path> another build of the program is measured;
// VAROMINT_BENCH_IDLE_SECONDS=<n> measures n seconds instead of 60.
#include "MeasuredRun.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XSession.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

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

// The processor time the process has used so far: utime + stime, fields 14 and 15 of its stat
// line (counted after the command name, which may hold spaces).
std::optional<double> cpuSeconds(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = file.readAll();
    const qsizetype end = line.lastIndexOf(')');
    if (end < 0) return std::nullopt;
    const QList<QByteArray> fields = line.mid(end + 2).split(' ');
    // After the name: state is field 3, so utime (14) and stime (15) are at 11 and 12.
    if (fields.size() < 13) return std::nullopt;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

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

    const auto idle = std::chrono::seconds(qEnvironmentVariableIntValue("VAROMINT_BENCH_IDLE_SECONDS") > 0
                                               ? qEnvironmentVariableIntValue("VAROMINT_BENCH_IDLE_SECONDS")
                                               : 60);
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

}  // namespace

int main(int argc, char** argv) { return varomint::bench::runMeasured(argc, argv); }
