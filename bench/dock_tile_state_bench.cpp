// Building the state of the dock's tiles from the facade: the window, frontmost and launching
// readers of 40 application tiles over tracked windows and Dock badges (goal: < 1 ms for 40).
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dock/icons/AppStateReaders.h"
#include "VaroMint_Pro/dock/icons/WindowStateReader.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "tests/support/WindowLibraryOnFirstUse.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int kTiles = 40;
constexpr qint64 kFirstPid = 1000;
constexpr qint64 kDockPid = 290;

QString bundleOf(int i) { return QStringLiteral("com.example.app%1").arg(i); }

// `applications` regular applications with 1 to 4 windows each (some minimized), every third
// one badged in the system Dock.
platform::sim::Scenario desk(int applications) {
    platform::sim::Scenario scenario;
    scenario.name = QStringLiteral("dock-tile-state-bench");
    platform::sim::DisplayState display;
    display.id = 1;
    display.serial = 1;
    display.bounds = QRectF(0, 0, 1920, 1080);
    display.main = true;
    scenario.displays = {display};
    platform::sim::ApplicationState dockProcess;
    dockProcess.pid = kDockPid;
    dockProcess.bundleIdentifier = QStringLiteral("com.apple.dock");
    dockProcess.name = QStringLiteral("Dock");
    dockProcess.path = QStringLiteral("/System/Library/CoreServices/Dock.app");
    dockProcess.policy = platform::Application::ActivationPolicy::accessory;
    scenario.applications.append(dockProcess);
    platform::sim::DockState dock;
    dock.pid = kDockPid;
    quint32 windowID = 1;
    for (int i = 0; i < applications; ++i) {
        platform::sim::ApplicationState app;
        app.pid = kFirstPid + i;
        app.bundleIdentifier = bundleOf(i);
        app.name = QStringLiteral("App %1").arg(i);
        app.path = QStringLiteral("/Applications/App %1.app").arg(i);
        for (int w = 0; w <= i % 4; ++w) {
            platform::sim::WindowState window;
            window.id = windowID++;
            window.title = QStringLiteral("Document %1").arg(window.id);
            window.frame = QRectF(40 + w * 30, 40 + w * 20, 800, 600);
            window.subrole = QStringLiteral("AXStandardWindow");
            window.minimized = (i + w) % 5 == 0;
            window.spaces = {1};
            app.windows.append(window);
        }
        scenario.applications.append(app);
        dock.persistentApps.append({app.bundleIdentifier, app.name, app.path});
        if (i % 3 == 0) dock.badges.insert(app.bundleIdentifier, QString::number(i + 1));
    }
    scenario.dock = dock;
    scenario.frontmost = kFirstPid;
    platform::sim::DisplaySpacesState spaces;
    spaces.display = 1;
    spaces.current = 1;
    spaces.spaces = {{.id = 1, .type = 0}};
    scenario.spaces = {spaces};
    return scenario;
}

// The desk tracked and its badges read; the tiles' states as the dock builds them.
struct Desk {
    Desk() {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        windowLibrary().startTracking();
        windowLibrary().startBadgePolling();
        sim.exec().advance(3s);
        sim.exec().runUntilIdle();
        for (int i = 0; i < kTiles; ++i) {
            varomint::DockAppState state;
            state.id = bundleOf(i);
            state.key = bundleOf(i);
            state.bundleIdentifier = bundleOf(i);
            state.runningApp = sim.platform().workspace().runningApplication(kFirstPid + i);
            state.pid = qint32(kFirstPid + i);
            states.push_back(state);
        }
    }
    ~Desk() { windowLibrary.reset(); }

    platform::test::SimScope sim{desk(kTiles)};
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    std::vector<varomint::DockAppState> states;
};

// The readers of 40 tiles made, each writing its first values.
void BM_BuildTileStates(benchmark::State& state) {
    Desk desk;
    quellarix::Quellarix& facade = desk.windowLibrary();
    int windows = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<varomint::AppStateReaders>> readers;
        readers.reserve(desk.states.size());
        for (const varomint::DockAppState& tile : desk.states)
            readers.push_back(std::make_unique<varomint::AppStateReaders>(
                facade, tile, true,
                varomint::AppStateReaders::Cells{
                    .windowSnapshot = [&windows](const varomint::WindowStateSnapshot& s) { windows += s.count; },
                    .isFocused = [](bool) {},
                    .isLaunching = [](bool) {}}));
        benchmark::DoNotOptimize(readers.data());
    }
    benchmark::DoNotOptimize(windows);
    state.counters["windowsSeen"] = double(windows) / double(state.iterations());
}
BENCHMARK(BM_BuildTileStates)->Unit(benchmark::kMicrosecond);

// A change of the facade's state: the 40 window snapshots computed again.
void BM_EvaluateTileSnapshots(benchmark::State& state) {
    Desk desk;
    quellarix::Quellarix& facade = desk.windowLibrary();
    std::vector<varomint::WindowStateReader::Fields> fields;
    for (const varomint::DockAppState& tile : desk.states)
        fields.push_back({.pid = tile.pid, .bundleIdentifier = tile.bundleIdentifier, .enableNotificationBadges = true});
    for (auto _ : state)
        for (const auto& f : fields) benchmark::DoNotOptimize(varomint::WindowStateReader::evaluate(facade, f));
}
BENCHMARK(BM_EvaluateTileSnapshots)->Unit(benchmark::kMicrosecond);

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
