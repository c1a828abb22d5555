// What a pointer sweep along a running dock asks of other applications over the accessibility
// bus (AT-SPI): the dock on a private Xvfb with openbox and a private accessibility bus, next to
// real accessible applications: GTK 3's gtk3-demo and gtk3-icon-browser (no menu bar, large
// trees) and N copies of the tests' Qt menu application, each its own application (the odd ones
// with a menu bar of 60 items, the even ones without one). dbus-monitor counts every method call
// on the accessibility bus; the applications' processor time (user + system, all threads) comes
// from /proc.
//   BM_X11DockSweepAtspiCalls/<copies>/<dock>   <dock> 0: this build of the program (or the one
//     VAROMINT_BENCH_PROGRAM names), 1: Plank (/usr/bin/plank), the peer dock, for comparison.
//     The pointer crosses the dock's row and back, 2 px every 8 ms, after one sweep that may read
//     what it needs once ("first_sweep_calls"); then five sweeps are measured. The time reported
//     is the applications' processor time per measured sweep beyond what they spend untouched in
//     as long ("apps_cpu_s" and "apps_idle_cpu_s" per sweep's share); "calls_per_sweep" and
//     "calls_per_s" count the method calls on the bus during them (and until the bus has been
//     quiet for 1.5 s after each), "sweep_s" is a sweep's length.
//     goal: no calls once the first sweep is over (Plank makes none at all)
// A case that cannot measure (no X server, an application missing, the dock never shows) is
// reported as an error and the program ends with status 1.
#include "MeasuredRun.h"

#include "Platform/process/RealProcessInfo.h"
#include "fixtures/atspi/AccessibleDesktop.h"
#include "fixtures/atspi/BusMonitor.h"
#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/DockOutline.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::AccessibleDesktop;
using varomint::test::BusMonitor;
using varomint::test::ChildProcess;
using varomint::test::MenuTestAppProcess;

constexpr auto kStep = 8ms;
constexpr int kStepPixels = 2;
constexpr int kMeasuredSweeps = 5;
constexpr auto kQuiet = 1500ms;
const QString kPlank = QStringLiteral("/usr/bin/plank");

double cpuSeconds(const std::vector<qint64>& pids) {
    const platform::RealProcessInfo processes;
    double total = 0;
    for (const qint64 pid : pids)
        if (const auto task = processes.taskInfo(pid))
            total += double(task->totalUserNanoseconds + task->totalSystemNanoseconds) / 1e9;
    return total;
}

struct Desktop {
    AccessibleDesktop desk;
    QTemporaryDir folder;
    varomint::test::ProgramHome home;
    std::vector<std::unique_ptr<MenuTestAppProcess>> copies;
    std::vector<qint64> applications;
    std::unique_ptr<ChildProcess> dockProgram;
    xcb_connection_t* c = nullptr;
    xcb_window_t root = XCB_NONE;
    QRect dock;
    QString error;

    Desktop(int copyCount, bool plank) {
        if (!desk.error().isEmpty()) {
            error = desk.error();
            return;
        }
        c = xcb_connect(qPrintable(desk.x().display()), nullptr);
        if (xcb_connection_has_error(c)) {
            error = QStringLiteral("cannot reach the X server");
            return;
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        for (const char* gtk : {"/usr/bin/gtk3-demo", "/usr/bin/gtk3-icon-browser"}) {
            ChildProcess* app = QFileInfo(QString::fromLatin1(gtk)).isExecutable()
                                    ? desk.x().start(QString::fromLatin1(gtk), {})
                                    : nullptr;
            if (!app) {
                error = QStringLiteral("cannot start %1 (gtk-3-examples)").arg(QString::fromLatin1(gtk));
                return;
            }
            applications.push_back(app->processId());
        }
        for (int i = 0; i < copyCount; ++i) {
            const QString copy = folder.filePath(QStringLiteral("menuapp%1").arg(i));
            if (!QFile::copy(QStringLiteral(VAROMINT_TEST_MENU_APP), copy)) {
                error = QStringLiteral("cannot copy the menu application");
                return;
            }
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
            const QStringList arguments = i % 2 ? QStringList{QStringLiteral("--items"), QStringLiteral("60")}
                                                : QStringList{QStringLiteral("--no-menu")};
            copies.push_back(std::make_unique<MenuTestAppProcess>(
                MenuTestAppProcess::Options{desk.x().display(), desk.bus().clientEnvironment(), arguments, copy}));
            applications.push_back(copies.back()->processId());
        }
        for (const qint64 pid : applications)
            if (!desk.waitForRegistration(qint32(pid))) {
                error = QStringLiteral("an application did not register on the accessibility bus");
                return;
            }
        if (!home.error().isEmpty() ||
            !home.writeSettings({{QStringLiteral("hasCompletedOnboarding"), platform::Value(true)}})) {
            error = QStringLiteral("cannot write the program's settings");
            return;
        }
        const QString other = qEnvironmentVariable("VAROMINT_BENCH_PROGRAM");
        const QString program = plank ? kPlank : other.isEmpty() ? QStringLiteral(VAROMINT_PROGRAM) : other;
        if (!QFileInfo(program).isExecutable()) {
            error = QStringLiteral("%1 is not installed").arg(program);
            return;
        }
        movePointer(5, 5);
        dockProgram = ChildProcess::start(program, {}, home.environment(desk.x().display()));
        if (!dockProgram) {
            error = QStringLiteral("cannot start the dock");
            return;
        }
        const qint64 pid = dockProgram->processId();
        const auto outline = plank ? varomint::test::settled([&] { return dockWindow(pid); }, 60s)
                                   : varomint::test::settledDockOutline(c, pid, 60s);
        if (!outline || outline->width() < 100) {
            error = QStringLiteral("the dock did not show");
            return;
        }
        dock = *outline;
    }
    ~Desktop() {
        if (c) xcb_disconnect(c);
    }

    // Plank draws its whole dock window: the window's bounds in root coordinates.
    std::optional<QRect> dockWindow(qint64 pid) {
        using varomint::test::cardinalProperty;
        using varomint::test::internAtom;
        using varomint::test::owned;
        const auto list = owned(xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, internAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!list) return std::nullopt;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
            if (cardinalProperty(c, ids[i], internAtom(c, "_NET_WM_PID")) != pid ||
                cardinalProperty(c, ids[i], internAtom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM) !=
                    internAtom(c, "_NET_WM_WINDOW_TYPE_DOCK"))
                continue;
            const auto g = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, ids[i]), nullptr));
            const auto at = owned(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, ids[i], root, 0, 0), nullptr));
            if (g && at && g->width >= 100) return QRect(at->dst_x, at->dst_y, g->width, g->height);
        }
        return std::nullopt;
    }

    void movePointer(int x, int y) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(x), int16_t(y), 0);
        xcb_flush(c);
    }

    // Along the row and back; its length in seconds.
    double sweep() {
        const int y = dock.center().y();
        const int from = dock.left() + 4, to = dock.right() - 4;
        const auto start = Clock::now();
        auto next = start;
        for (int pass = 0; pass < 2; ++pass)
            for (int step = 0; step <= (to - from) / kStepPixels; ++step) {
                movePointer(pass == 0 ? from + step * kStepPixels : to - step * kStepPixels, y);
                next += kStep;
                std::this_thread::sleep_until(next);
            }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        movePointer(dock.center().x(), std::max(0, dock.top() - 300));
        return seconds;
    }
};

void BM_X11DockSweepAtspiCalls(benchmark::State& state) {
    Desktop desktop(int(state.range(0)), state.range(1) != 0);
    if (!desktop.error.isEmpty()) return state.SkipWithError(qPrintable(desktop.error));
    BusMonitor monitor(desktop.desk.bus().accessibilityBusAddress());
    if (!monitor.isWatching()) return state.SkipWithError("dbus-monitor does not watch the accessibility bus");
    desktop.sweep();
    const int first = monitor.waitForQuiet(kQuiet, 60s);

    double cpu = 0, idle = 0, seconds = 0;
    int calls = 0;
    for (auto _ : state) {
        monitor.reset();
        const double before = cpuSeconds(desktop.applications);
        const auto start = Clock::now();
        for (int i = 0; i < kMeasuredSweeps; ++i) {
            seconds += desktop.sweep();
            calls = monitor.waitForQuiet(kQuiet, 60s);
        }
        const auto took = Clock::now() - start;
        const double after = cpuSeconds(desktop.applications);
        cpu = after - before;
        // What the applications spend of themselves (GTK's demos animate) in as long, untouched.
        std::this_thread::sleep_for(took);
        idle = cpuSeconds(desktop.applications) - after;
        if (!desktop.dockProgram->isRunning()) return state.SkipWithError("the dock ended");
        state.SetIterationTime(std::max(0.0, cpu - idle) / kMeasuredSweeps);
    }
    state.counters["apps_cpu_s"] = cpu / kMeasuredSweeps;
    state.counters["apps_idle_cpu_s"] = idle / kMeasuredSweeps;
    state.counters["first_sweep_calls"] = first;
    state.counters["calls_per_sweep"] = double(calls) / kMeasuredSweeps;
    state.counters["calls_per_s"] = double(calls) / seconds;
    state.counters["sweep_s"] = seconds / kMeasuredSweeps;
}

BENCHMARK(BM_X11DockSweepAtspiCalls)
    ->Args({8, 0})
    ->Args({8, 1})
    ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return varomint::bench::runMeasured(argc, argv); }
