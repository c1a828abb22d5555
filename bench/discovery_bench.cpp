// A full discovery (both passes) of one application holding every window of the simulated
// desktop, and, apart, a replay of the platform calls that pass makes, so that the simulator's
// own cost can be told apart from discovery's. Goal: at 500 windows, discovery's own cost
// (total minus the replay) under 5 ms, growing linearly.
//
// Each BM_FullDiscovery row reports, besides the total time per pass, the counters
//   sim_ms  the replay's time per pass (measured in the same run, on the same desktop)
//   own_ms  total minus sim_ms: what discovery itself costs
#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/capture/ShareableContent.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/skylight/SkyLight.h"
#include "Platform/windowserver/Constants.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/SystemPermissions.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr qint64 kPid = 900;

// A desktop whose one test application has `count` standard windows on screen.
struct Desktop {
    platform::sim::SimPlatform parts;
    std::unique_ptr<platform::Platform> previous;

    explicit Desktop(int count) : parts(*platform::sim::makeSimPlatform()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        previous = platform::Platform::install(std::move(parts.platform));
        platform::sim::ApplicationState app;
        app.pid = kPid;
        app.bundleIdentifier = QStringLiteral("com.example.editor");
        app.name = QStringLiteral("Editor");
        for (int i = 0; i < count; ++i) {
            platform::sim::WindowState w;
            w.id = quint32(20000 + i);
            w.title = QStringLiteral("Document %1").arg(i);
            w.frame = QRectF(10 + (i % 50) * 7, 30 + (i % 40) * 9, 400 + i % 300, 300 + i % 200);
            w.subrole = QStringLiteral("AXStandardWindow");
            app.windows.append(w);
        }
        parts.desktop->launchApplication(app);
        parts.virtualExecutor->runUntilIdle();
    }
    ~Desktop() { platform::Platform::install(std::move(previous)); }
};

// The platform calls of one discovery pass, as the simulator answers them. Every window is
// listed, named by its element and already found by the ScreenCaptureKit pass, so the
// accessibility pass tests each element and builds nothing.
void replaySimulatorCallsOfOnePass(Desktop& desktop) {
    platform::Platform& platform = platform::Platform::current();
    platform::AX& ax = platform.ax();
    platform::WindowServer& windowServer = platform.windowServer();
    platform::SkyLight& skyLight = platform.skyLight();
    const qint32 connection = windowServer.mainConnectionID();
    const platform::AXElement appElement = ax.createApplication(qint32(kPid));

    const auto elementsOf = [&] {
        const auto listed = ax.copyAttributeValue(appElement, platform::kAXWindowsAttribute);
        return listed ? listed->toElements().value_or(QList<platform::AXElement>{}) : QList<platform::AXElement>{};
    };
    // WindowSpaces::managedDisplays, then one window query per space.
    const auto spaceMap = [&] {
        benchmark::DoNotOptimize(skyLight.SLSCopyManagedDisplaySpaces(connection));
        for (const auto& display : desktop.parts.desktop->spaces())
            for (const auto& space : display.spaces) {
                quint64 set = 0;
                quint64 clear = 0;
                benchmark::DoNotOptimize(skyLight.SLSCopyWindowsWithOptionsAndTags(connection, 0, {space.id}, 2, set, clear));
            }
    };

    // ScreenCaptureKit pass: the content, the space map, one window list, then per window
    // the reads of its build and its display.
    std::optional<platform::SCShareableContentInfo> content;
    platform.shareableContent().getShareableContent(true, true, [&](platform::Result<platform::SCShareableContentInfo> r) {
        if (r) content = std::move(*r);
    });
    desktop.parts.virtualExecutor->runUntilIdle();
    spaceMap();
    const QList<platform::AXElement> elements = elementsOf();
    for (const platform::AXElement& element : elements) benchmark::DoNotOptimize(ax.getWindow(element));
    const QStringList buildReads{platform::kAXCloseButtonAttribute, platform::kAXMinimizeButtonAttribute,
                                 platform::kAXRoleAttribute,        platform::kAXSubroleAttribute,
                                 platform::kAXMinimizedAttribute,   platform::kAXFullScreenAttribute};
    if (content)
        for (const platform::SCWindow& window : content->windows) {
            benchmark::DoNotOptimize(platform.screens().displaysWithRect(window.frame, 1));
        }
    for (const platform::AXElement& element : elements)
        for (const QString& name : buildReads) benchmark::DoNotOptimize(ax.copyAttributeValue(element, name));

    // Accessibility pass: the window list with each window's level, the element list with
    // each element's id, the visible spaces and the space map, then each element's tests.
    const platform::Value info = windowServer.copyWindowInfo(platform::kCGWindowListExcludeDesktopElements, 0);
    for (const platform::Value& entry : info.list()) {
        const auto id = entry[platform::kCGWindowNumber].toInteger();
        benchmark::DoNotOptimize(windowServer.getWindowLevel(connection, quint32(id.value_or(0))));
        benchmark::DoNotOptimize(windowServer.windowLevelForKey(platform::kCGNormalWindowLevelKey));
    }
    const QList<platform::AXElement> listed = elementsOf();
    for (const platform::AXElement& element : listed) benchmark::DoNotOptimize(ax.getWindow(element));
    benchmark::DoNotOptimize(skyLight.SLSCopyManagedDisplaySpaces(connection));
    spaceMap();
    const QStringList testReads{platform::kAXRoleAttribute, platform::kAXSubroleAttribute, platform::kAXSizeAttribute,
                                platform::kAXPositionAttribute};
    for (const platform::AXElement& element : listed) {
        for (const QString& name : testReads) benchmark::DoNotOptimize(ax.copyAttributeValue(element, name));
        benchmark::DoNotOptimize(ax.getWindow(element));
    }
}

double millisecondsPerReplay(Desktop& desktop, int repetitions) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) replaySimulatorCallsOfOnePass(desktop);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

void BM_FullDiscovery(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    platform::Platform& platform = platform::Platform::current();
    const auto app = platform.workspace().runningApplication(qint32(kPid));
    const quellarix::WindowDiscovery discovery(std::make_shared<quellarix::WindowRepository>());
    std::size_t found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto handle = platform::spawn(platform.executor().main(), discovery.discoverWindows(app));
        desktop.parts.virtualExecutor->runUntilIdle();
        found = handle.value()->windows.size();
    }
    const double totalMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
        double(state.iterations());
    if (found != std::size_t(state.range(0))) state.SkipWithError("not every window was found");

    const double simMs = millisecondsPerReplay(desktop, std::max<int>(1, int(state.iterations())));
    state.counters["sim_ms"] = simMs;
    state.counters["own_ms"] = totalMs - simMs;
    state.SetComplexityN(state.range(0));
}

// The replay alone, for its own growth.
void BM_SimulatorCallsOfOnePass(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    for (auto _ : state) replaySimulatorCallsOfOnePass(desktop);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_FullDiscovery)->Arg(100)->Arg(500)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SimulatorCallsOfOnePass)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
