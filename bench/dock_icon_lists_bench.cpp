// Resolving a dock's four icon lists from the facade: the pinned section matched against the
// running applications, the running section, the minimized windows and the Handoff tile (goal:
// < 1 ms for 40 pinned items and 30 running applications), and its growth.
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/lists/DockIconListResolver.h"
#include "VaroMint_Pro/dock/view/lists/FacadeDockIconSources.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "tests/support/WindowLibraryOnFirstUse.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr qint64 kFirstPid = 1000;

QString bundleOf(int i) { return QStringLiteral("com.example.app%1").arg(i); }

// `running` regular applications with one or two windows each.
platform::sim::Scenario desk(int running) {
    platform::sim::Scenario scenario;
    scenario.name = QStringLiteral("dock-icon-lists-bench");
    platform::sim::DisplayState display;
    display.id = 1;
    display.serial = 1;
    display.bounds = QRectF(0, 0, 1920, 1080);
    display.main = true;
    scenario.displays = {display};
    quint32 windowID = 1;
    for (int i = 0; i < running; ++i) {
        platform::sim::ApplicationState app;
        app.pid = kFirstPid + i;
        app.bundleIdentifier = bundleOf(i);
        app.name = QStringLiteral("App %1").arg(i);
        app.path = QStringLiteral("/Applications/App %1.app").arg(i);
        for (int w = 0; w <= i % 2; ++w) {
            platform::sim::WindowState window;
            window.id = windowID++;
            window.title = QStringLiteral("Document %1").arg(window.id);
            window.frame = QRectF(40 + w * 30, 40 + w * 20, 800, 600);
            window.subrole = QStringLiteral("AXStandardWindow");
            window.spaces = {1};
            app.windows.append(window);
        }
        scenario.applications.append(app);
    }
    scenario.frontmost = kFirstPid;
    platform::sim::DisplaySpacesState spaces;
    spaces.display = 1;
    spaces.current = 1;
    spaces.spaces = {{.id = 1, .type = 0}};
    scenario.spaces = {spaces};
    return scenario;
}

// `pinned` items: a quarter of them the running applications, the rest applications that are not
// running, with a separator and the running-apps anchor among them.
QList<varomint::DockItem> pinnedItems(int pinned, int running) {
    QList<varomint::DockItem> items;
    for (int i = 0; i < pinned; ++i) {
        const int app = i < pinned / 4 && i < running ? i : running + i;
        items.append(varomint::DockItem(
            varomint::DockItem::App{.bundleIdentifier = bundleOf(app), .name = QStringLiteral("App %1").arg(app)}));
    }
    items.insert(items.size() / 2, varomint::DockItem(varomint::DockItem::Separator{.id = QStringLiteral("sep")}));
    items.append(varomint::DockItem(varomint::DockItem::RunningAppsAnchor{}));
    return items;
}

// Arguments: pinned items, running applications.
void BM_ResolveIconLists(benchmark::State& state) {
    const int pinned = int(state.range(0));
    const int running = int(state.range(1));
    platform::test::SimScope sim{desk(running)};
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    quellarix::SystemPermissions::resetProcessStateForTesting();
    quellarix::Quellarix& facade = windowLibrary();
    facade.startTracking();
    sim.exec().advance(3s);
    sim.exec().runUntilIdle();
    varomint::DockProfileManager profiles(varomint::Defaults::standard());
    const varomint::FacadeDockIconSources sources(facade, platform::Platform::current(), profiles);
    const varomint::DockIconListResolver resolver(sources);
    const QList<varomint::DockItem> items = pinnedItems(pinned, running);
    varomint::DockIconResolutionInputs inputs;
    inputs.showAppLessMinimizedWindows = true;
    qsizetype tiles = 0;
    for (auto _ : state) {
        const varomint::DockIconLists lists = resolver.resolve(items, inputs, true);
        tiles = lists.pinned.size() + lists.running.size();
        benchmark::DoNotOptimize(lists);
    }
    state.counters["tiles"] = double(tiles);
    windowLibrary.reset();
}
BENCHMARK(BM_ResolveIconLists)->Args({40, 30})->Args({10, 8})->Args({160, 120})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
