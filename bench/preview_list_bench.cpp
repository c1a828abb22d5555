// Building preview lists from tracked windows (goals: the switcher list of 500 windows over 60
// applications < 2 ms; one application's list of 50 windows < 100 µs; both linear). The
// windows are built directly: reading the store is measured by facade_bench.
#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "tests/support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using quellarix::CapturedWindow;

platform::sim::Scenario desk(int applications) {
    platform::sim::Scenario scenario;
    scenario.name = QStringLiteral("preview-list-bench");
    platform::sim::DisplayState display;
    display.id = 1;
    display.serial = 1;
    display.bounds = QRectF(0, 0, 1920, 1080);
    display.main = true;
    scenario.displays = {display};
    for (int i = 0; i < applications; ++i) {
        platform::sim::ApplicationState app;
        app.pid = 1000 + i;
        app.bundleIdentifier = QStringLiteral("com.example.app%1").arg(i);
        app.name = QStringLiteral("App %1").arg(i);
        app.path = QStringLiteral("/Applications/App %1.app").arg(i);
        scenario.applications.append(app);
    }
    return scenario;
}

// `count` windows spread over `applications` processes, with scattered interaction times.
QList<CapturedWindow> windows(int count, int applications, const QDateTime& now) {
    QList<CapturedWindow> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int app = i % applications;
        CapturedWindow w;
        w.id = quint32(i + 1);
        w.ownerPID = 1000 + app;
        w.ownerBundleID = QStringLiteral("com.example.app%1").arg(app);
        w.title = QStringLiteral("Document %1").arg(i);
        w.bounds = QRectF(i % 800, i % 600, 800, 600);
        w.isMinimized = i % 11 == 0;
        w.owningDisplayID = 1;
        w.axElement = platform::AXElement(w.ownerPID, quint64(i + 1));
        w.lastInteractionTime = now.addSecs(-((i * 37) % 97));
        w.creationTime = now.addSecs(-3600 + i);
        list.append(std::move(w));
    }
    return list;
}

void BM_SwitcherList(benchmark::State& state) {
    const int count = int(state.range(0));
    platform::test::SimScope sim(desk(60));
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    windowLibrary();
    varomint::ScreenFunctionsState screenMemory;
    varomint::PreviewService service{windowLibrary(), screenMemory};
    const QList<CapturedWindow> fetched = windows(count, 60, sim.platform().clock().now());
    std::size_t built = 0;
    for (auto _ : state) built += std::size_t(service.switcherPreviewsFromWindows(fetched, std::nullopt).size());
    benchmark::DoNotOptimize(built);
    state.SetComplexityN(count);
    windowLibrary.reset();
}
BENCHMARK(BM_SwitcherList)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void BM_ApplicationList(benchmark::State& state) {
    const int count = int(state.range(0));
    platform::test::SimScope sim(desk(1));
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    windowLibrary();
    varomint::ScreenFunctionsState screenMemory;
    varomint::PreviewService service{windowLibrary(), screenMemory};
    const platform::RunningApplicationRef app = sim.platform().workspace().runningApplication(1000);
    const QList<CapturedWindow> list = windows(count, 1, sim.platform().clock().now());
    std::size_t built = 0;
    for (auto _ : state)
        built += std::size_t(service.previewsFromWindows(service.dockPreviewWindows(list, app), app).size());
    benchmark::DoNotOptimize(built);
    state.SetComplexityN(count);
    windowLibrary.reset();
}
BENCHMARK(BM_ApplicationList)->Arg(50)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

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
