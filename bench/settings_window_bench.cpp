// The program's settings window switching pages, measured from outside: VaroMint Pro itself runs
// on a private Xvfb with openbox; a second start of it hands over and the running program opens
// its settings window. Every row of the sidebar is then clicked in turn through XTEST, each from
// the row above it (the first from the last), and the wall clock runs from the button's release
// (the sidebar chooses on release) through whatever the program does, animations and posted
// events included:
//   BM_X11SettingsPageSwitch/<page's title>   the time reported: until the first frame that changes the
//     pixels of the page's side of the window (right of the sidebar), read through the server;
//     "settled_ms" until the last drawing of the switch, the window's page side drawing nothing
//     for a quiet 400 ms after it; "cpu_ms" the program's processor time (user + system, all
//     threads, from /proc/<pid>/task/*/schedstat) from the click until settled, and
//     "cpu_to_changed_ms" until the changed frame was seen (steadier than the wall clock on a
//     loaded machine; read a little after the frame, so it includes a part of the next one).
//     Medians of 5 switches.   goal: the first changed frame within 50 ms on every page
// The rows' places in the window are read off the same sidebar, built in this process on the
// simulated desktop; a click whose row does not become the selected one is an error.
// An in-process case is kept for profiling the page switch alone (under callgrind, say):
//   BM_InProcessPageSwitchTo/<page>   the whole program on the simulated desktop, offscreen:
//     from Placement & Hiding to the page (its number) to the window's picture taken, with the
//     event loop's work between switches done outside the clock. Not a figure of the goal.
// A case that cannot measure is reported as an error and the program ends with status 1.
// With VAROMINT_BENCH_PROGRAM=<path> another build of the program is measured (settings_window_ab.sh
// runs two builds in turns in one run);
// with VAROMINT_TEST_PICTURES=<folder> the window is kept there as each switch's first changed
// frame showed it and once the page has settled.
#include "MeasuredRun.h"

#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"

#include "Corvalle/shell/SettingsSidebar.h"
#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include "fixtures/x11/ChildProcess.h"
#include "fixtures/x11/Polling.h"
#include "fixtures/x11/ProgramHome.h"
#include "fixtures/x11/XReplies.h"
#include "fixtures/x11/XSession.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <benchmark/benchmark.h>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using varomint::test::ChildProcess;
using varomint::test::owned;
using varomint::test::waitFor;
using varomint::test::XSession;

constexpr auto kQuiet = 400ms;
constexpr auto kSwitchTimeout = 5s;
constexpr int kSwitches = 5;
constexpr int kOpeningPage = 0;  // what the window shows when opened by a returning user

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The processor time of all the process's threads, in milliseconds, from the scheduler's own
// count (nanoseconds; the tick-counted utime and stime are 10 ms coarse).
std::optional<double> cpuMs(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty()) return std::nullopt;
    double total = 0;
    for (const QString& thread : threads) {
        QFile file(tasks.filePath(thread + QStringLiteral("/schedstat")));
        if (file.open(QIODevice::ReadOnly)) total += file.readAll().split(' ').value(0).toDouble() / 1e6;
    }
    return total;
}

// The whole program, onboarded, on the simulated desktop of two displays.
struct SimulatedProgram {
    SimulatedProgram() {
        varomint::Defaults(sim.platform().defaults().standard()).set(varomint::SettingsKeys::hasCompletedOnboarding(), true);
        delegate = std::make_unique<varomint::AppDelegate>(sim.platform());
        delegate->applicationDidFinishLaunching();
        sim.exec().runUntilIdle();
    }
    ~SimulatedProgram() {
        sim.platform().application().terminate();
        sim.exec().runUntilIdle();
        delegate.reset();
        sim.exec().runUntilIdle();
    }

    varomint::SettingsWindowOpener& opener() { return delegate->settingsWindow(); }
    corvalle::SettingsWindow& window() { return *opener().manager()->window(); }
    varomint::SettingsView& view() { return *qobject_cast<varomint::SettingsView*>(window().content()); }

    platform::test::SimScope sim{"two-displays"};
    std::unique_ptr<varomint::AppDelegate> delegate;
};

// A sidebar row: its page and where the row and the page's side lie in the window.
struct SidebarRow {
    int page = 0;
    QString title;
    QRect row;
};

struct SidebarLayout {
    std::vector<SidebarRow> rows;
    int pageSideLeft = 0;  // the first column right of the sidebar and its divider
};

// Read off the program's own settings window, its catalogue loaded (which adds the search field
// above the rows).
SidebarLayout sidebarLayout() {
    SimulatedProgram program;
    program.opener().openSettingsWindow(0, false);
    program.sim.exec().advance(2s);
    program.sim.processQtEvents();
    program.sim.exec().runUntilIdle();
    program.sim.processQtEvents();
    const corvalle::SettingsSidebar& sidebar = program.view().root().sidebar();
    const QWidget& window = program.window();
    SidebarLayout layout;
    for (const corvalle::SettingsTab& tab : varomint::SettingsView::tabs()) {
        const QRect row = sidebar.rowRect(tab.id);
        if (row.isEmpty()) continue;
        layout.rows.push_back({tab.id, tab.title, QRect(sidebar.mapTo(&window, row.topLeft()), row.size())});
    }
    const QWidget* column = sidebar.parentWidget();
    while (column && column->parentWidget() != &program.view().root()) column = column->parentWidget();
    layout.pageSideLeft = column ? column->geometry().right() + 2 : 0;
    program.opener().manager()->close();
    program.sim.processQtEvents();
    return layout;
}

// The measuring client: its own connection to the server, clicking through XTEST, following the
// settings window's drawing (XDamage, rectangle by rectangle) and reading its pixels.
class Observer {
public:
    explicit Observer(const QString& display) : c_(xcb_connect(display.toLatin1().constData(), nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const auto damage = owned(xcb_damage_query_version_reply(
            c_, xcb_damage_query_version(c_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !extension || !extension->present) return;
        damageNotify_ = extension->first_event + XCB_DAMAGE_NOTIFY;
        ok_ = true;
    }
    ~Observer() { xcb_disconnect(c_); }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    bool ok() const { return ok_ && !xcb_connection_has_error(c_); }

    // The program's mapped, managed window titled `title`.
    std::optional<xcb_window_t> managedWindow(qint64 pid, const QByteArray& title) {
        const xcb_atom_t pidAtom = varomint::test::internAtom(c_, "_NET_WM_PID");
        const xcb_atom_t nameAtom = varomint::test::internAtom(c_, "_NET_WM_NAME");
        const auto list = owned(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, varomint::test::internAtom(c_, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 1024),
            nullptr));
        if (!list) return std::nullopt;
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
        for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i) {
            const xcb_window_t w = ids[i];
            if (varomint::test::cardinalProperty(c_, w, pidAtom) != pid) continue;
            const auto name = owned(
                xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, nameAtom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr));
            if (!name || QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                                    xcb_get_property_value_length(name.get())) != title)
                continue;
            const auto attributes = owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return w;
        }
        return std::nullopt;
    }

    // Whether the program has a window of its own on the screen.
    bool showsWindow(qint64 pid) {
        const xcb_atom_t pidAtom = varomint::test::internAtom(c_, "_NET_WM_PID");
        const auto tree = owned(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
        if (!tree) return false;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const auto attributes =
                owned(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, children[i]), nullptr));
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                varomint::test::cardinalProperty(c_, children[i], pidAtom) == pid)
                return true;
        }
        return false;
    }

    // Follows `window`'s drawing from now on; false when it has gone.
    bool follow(xcb_window_t window) {
        const auto geometry = owned(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
        const auto at = owned(
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr));
        if (!geometry || !at) return false;
        window_ = window;
        area_ = QRect(at->dst_x, at->dst_y, geometry->width, geometry->height);
        xcb_damage_create(c_, xcb_generate_id(c_), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        sync();
        return true;
    }
    QRect area() const { return area_; }

    // The next rectangle the window drew within `timeout` (window coordinates), when it came.
    std::optional<QRect> nextDrawing(std::chrono::milliseconds timeout) {
        xcb_generic_event_t* event = xcb_poll_for_event(c_);
        const auto deadline = Clock::now() + timeout;
        while (!event) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms) return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&fd, 1, int(left.count()) + 1);
            event = xcb_poll_for_event(c_);
        }
        const auto freed = owned(event);
        if ((event->response_type & 0x7f) != damageNotify_) return QRect();
        const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        return QRect(damage->area.x, damage->area.y, damage->area.width, damage->area.height);
    }

    // What the screen shows of the window (it lies over everything else once opened).
    QImage pixels() { return varomint::test::rootPixels(c_, area_); }

    // The pointer moved to `at` (window coordinates) and the button pressed; release() ends the click.
    void pressAt(QPoint at) {
        const QPoint onRoot = area_.topLeft() + at;
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, qint16(onRoot.x()), qint16(onRoot.y()), 0);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        sync();
    }
    void release() {
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t window_ = XCB_NONE;
    QRect area_;
    int damageNotify_ = -1;
    bool ok_ = false;
};

// Xvfb, openbox and the program with its settings window open, kept for all cases.
class Desktop {
public:
    explicit Desktop(SidebarLayout layout) : layout_(std::move(layout)) {
        if (layout_.rows.empty() || layout_.pageSideLeft <= 0) {
            error_ = QStringLiteral("the sidebar has no rows");
            return;
        }
        if (!x_.error().isEmpty()) {
            error_ = x_.error();
            return;
        }
        if (!observer_.ok()) {
            error_ = QStringLiteral("cannot observe the X server");
            return;
        }
        const auto opening = std::ranges::find(layout_.rows, kOpeningPage, &SidebarRow::page);
        shown_ = std::size_t(opening - layout_.rows.begin());
        if (!openSettingsWindow()) return;
        // The window's first drawing (its page, the catalogue's search field) is over before the clicks.
        if (!quietFor(3s)) error_ = QStringLiteral("the settings window never held still");
    }

    QString error() const { return error_; }
    const std::vector<SidebarRow>& rows() const { return layout_.rows; }
    qint64 pid() const { return program_->processId(); }
    // The row whose page shows: at first the one the window opens with.
    std::size_t shownRow() const { return shown_; }

    struct Timing {
        double changedMs = 0;
        double settledMs = 0;
        double cpuToChangedMs = 0;
        double cpuMs = 0;
    };

    // The click on row `index`, measured; nothing (with `error()` said) when it could not be.
    std::optional<Timing> switchTo(std::size_t index) {
        const SidebarRow& row = layout_.rows.at(index);
        const QImage before = observer_.pixels();
        if (before.isNull()) return failed(QStringLiteral("cannot read the window's pixels"));
        const QRect pageSide = pageSideOf(before.size());
        observer_.pressAt(row.row.center());
        // What the press itself draws is not the switch's.
        if (!quietFor(300ms)) return failed(QStringLiteral("the window did not hold still after the press"));
        const std::optional<double> cpuBefore = cpuMs(pid());
        const Clock::time_point start = Clock::now();
        observer_.release();
        std::optional<Clock::time_point> changed;
        std::optional<double> cpuChanged;
        QImage firstFrame;
        Clock::time_point last = start;
        while (true) {
            const Clock::time_point now = Clock::now();
            if (now - start > kSwitchTimeout) {
                if (changed) return failed(QStringLiteral("the page never held still"));
                break;
            }
            const Clock::time_point until = changed ? last + kQuiet : start + kSwitchTimeout;
            const std::optional<QRect> drawn =
                observer_.nextDrawing(std::chrono::ceil<std::chrono::milliseconds>(until - now));
            if (!drawn) break;
            if (!drawn->intersects(pageSide)) continue;
            last = Clock::now();
            if (changed) continue;
            if (QImage shown = observer_.pixels(); shown.copy(pageSide) != before.copy(pageSide)) {
                changed = last;
                cpuChanged = cpuMs(pid());
                firstFrame = std::move(shown);
            }
        }
        const std::optional<double> cpuAfter = cpuMs(pid());
        if (!changed) return failed(QStringLiteral("the page did not change"));
        if (!cpuBefore || !cpuChanged || !cpuAfter) return failed(QStringLiteral("the program ended"));
        const QImage after = observer_.pixels();
        if (after.copy(row.row) == before.copy(row.row))
            return failed(QStringLiteral("the row of %1 was not selected").arg(row.title));
        shown_ = index;
        varomint::test::keepPicture(firstFrame, QStringLiteral("settings-page-%1-first-frame").arg(row.page));
        varomint::test::keepPicture(after, QStringLiteral("settings-page-%1").arg(row.page));
        return Timing{msBetween(start, *changed), msBetween(start, last), *cpuChanged - *cpuBefore, *cpuAfter - *cpuBefore};
    }

private:
    bool openSettingsWindow() {
        if (!home_.error().isEmpty()) return fail(home_.error());
        if (!home_.writeSettings({})) return fail(QStringLiteral("cannot write the settings"));
        const QString other = qEnvironmentVariable("VAROMINT_BENCH_PROGRAM");
        const QString path = other.isEmpty() ? QStringLiteral(VAROMINT_PROGRAM) : other;
        program_ = ChildProcess::start(path, {}, home_.environment(x_.display()));
        if (!program_) return fail(QStringLiteral("cannot start the program"));
        // Once the program shows its dock, a second start hands over to it and it opens the window.
        if (!waitFor([&] { return observer_.showsWindow(pid()); }, 60s)) return fail(QStringLiteral("the dock did not show"));
        const std::unique_ptr<ChildProcess> second = ChildProcess::start(path, {}, home_.environment(x_.display()));
        if (!second) return fail(QStringLiteral("cannot start the program a second time"));
        std::optional<xcb_window_t> window;
        if (!waitFor([&] { return (window = observer_.managedWindow(pid(), "VaroMint Pro")).has_value(); }, 30s))
            return fail(QStringLiteral("the settings window did not open"));
        second->waitForExit(20s);
        if (!observer_.follow(*window)) return fail(QStringLiteral("the settings window went"));
        return true;
    }

    QRect pageSideOf(QSize window) const {
        return QRect(layout_.pageSideLeft, 0, window.width() - layout_.pageSideLeft, window.height());
    }

    // Until the page's side of the window draws nothing for `quiet` (within ten times that; the
    // search field's caret may blink meanwhile); whether it did.
    bool quietFor(std::chrono::milliseconds quiet) {
        const QRect pageSide = pageSideOf(observer_.area().size());
        const auto deadline = Clock::now() + 10 * quiet;
        for (auto quietFrom = Clock::now(); Clock::now() < deadline;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(quietFrom + quiet - Clock::now());
            const std::optional<QRect> drawn = observer_.nextDrawing(std::max(left, 0ms));
            if (!drawn) return true;
            if (drawn->intersects(pageSide)) quietFrom = Clock::now();
        }
        return false;
    }

    bool fail(QString why) {
        error_ = std::move(why);
        return false;
    }
    std::nullopt_t failed(QString why) {
        error_ = std::move(why);
        return std::nullopt;
    }

    SidebarLayout layout_;
    std::size_t shown_ = 0;
    XSession x_{XSession::WindowManagerKeys::none};
    Observer observer_{x_.display()};
    varomint::test::ProgramHome home_;
    std::unique_ptr<ChildProcess> program_;
    QString error_;
};

SidebarLayout& layout() {
    static SidebarLayout kept;
    return kept;
}

std::unique_ptr<Desktop>& desktop() {
    static std::unique_ptr<Desktop> kept;
    return kept;
}

void switchToRow(benchmark::State& state, std::size_t index) {
    std::unique_ptr<Desktop>& d = desktop();
    if (!d) d = std::make_unique<Desktop>(layout());
    if (!d->error().isEmpty()) return state.SkipWithError(qPrintable(d->error()));
    const std::size_t from = (index + d->rows().size() - 1) % d->rows().size();
    for (auto _ : state) {
        if (d->shownRow() != from && !d->switchTo(from)) return state.SkipWithError(qPrintable(d->error()));
        const std::optional<Desktop::Timing> timing = d->switchTo(index);
        if (!timing) return state.SkipWithError(qPrintable(d->error()));
        state.SetIterationTime(timing->changedMs / 1000.0);
        state.counters["settled_ms"] = timing->settledMs;
        state.counters["cpu_to_changed_ms"] = timing->cpuToChangedMs;
        state.counters["cpu_ms"] = timing->cpuMs;
    }
}

// One case a row, named by its page's title in letters only ("PlacementHiding").
void registerPageSwitches() {
    for (std::size_t index = 0; index < layout().rows.size(); ++index) {
        QString name = layout().rows[index].title;
        name.removeIf([](QChar c) { return !c.isLetter(); });
        const std::string caseName = ("BM_X11SettingsPageSwitch/" + name).toStdString();
        benchmark::RegisterBenchmark(caseName.c_str(), [index](benchmark::State& state) { switchToRow(state, index); })
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(kSwitches)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
}

void BM_InProcessPageSwitchTo(benchmark::State& state) {
    SimulatedProgram program;
    const int from = 4;
    const int to = int(state.range(0));
    program.opener().openSettingsWindow(from, false);
    program.sim.processQtEvents();
    for (auto _ : state) {
        program.view().root().model().selectTab(to);
        benchmark::DoNotOptimize(program.window().grab());
        state.PauseTiming();
        program.sim.exec().advance(std::chrono::seconds(1));  // the switch's animation ends
        program.sim.processQtEvents();
        program.view().root().model().selectTab(from);
        program.sim.exec().advance(std::chrono::seconds(1));
        program.sim.processQtEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InProcessPageSwitchTo)->Arg(0)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    layout() = sidebarLayout();
    registerPageSwitches();
    return varomint::bench::runMeasured(argc, argv, [] { desktop().reset(); });
}
