// A full discovery of one application (both passes) on the simulated desktop, and, apart, the
// raw platform calls such a pass makes, so that the simulator's own cost can be told apart.
#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/capture/ShareableContent.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/windowserver/WindowServer.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/accessibility/RemoteTokenSweepCache.h"
#include "Quellarix/discovery/WindowDiscovery.h"
#include "Quellarix/store/WindowRepository.h"
#include "Quellarix/system/CachedScreenCaptureGranted.h"
#include "Quellarix/system/SystemPermissions.h"
#include "Quellarix/windowserver/SkyLightSymbols.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kPid = 900;

// A desktop whose one test application has `count` standard windows on screen.
struct Desktop {
    platform::sim::SimPlatform parts;
    std::unique_ptr<platform::Platform> previous;

    explicit Desktop(int count) : parts(*platform::sim::makeSimPlatform()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        quellarix::CachedScreenCaptureGranted::resetForTesting();
        quellarix::SkyLightSymbols::resetForTesting();
        quellarix::RemoteTokenSweepCache::shared().resetForTesting();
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

void BM_FullDiscovery(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    platform::Platform& platform = platform::Platform::current();
    const auto app = platform.workspace().runningApplication(qint32(kPid));
    const quellarix::WindowDiscovery discovery(std::make_shared<quellarix::WindowRepository>());
    std::size_t found = 0;
    for (auto _ : state) {
        auto handle = platform::spawn(platform.executor().main(), discovery.discoverWindows(app));
        desktop.parts.virtualExecutor->runUntilIdle();
        found = handle.value()->windows.size();
    }
    if (found != std::size_t(state.range(0))) state.SkipWithError("not every window was found");
    state.SetComplexityN(state.range(0));
}

// The platform calls of one pass as the simulator answers them: the window list, the
// shareable content, and per window the accessibility reads discovery makes.
void BM_SimulatorCallsOfOnePass(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    platform::Platform& platform = platform::Platform::current();
    platform::AX& ax = platform.ax();
    const platform::AXElement appElement = ax.createApplication(qint32(kPid));
    const QStringList reads{platform::kAXRoleAttribute,        platform::kAXSubroleAttribute,
                            platform::kAXSizeAttribute,        platform::kAXPositionAttribute,
                            platform::kAXTitleAttribute,       platform::kAXMinimizedAttribute,
                            platform::kAXFullScreenAttribute,  platform::kAXCloseButtonAttribute,
                            platform::kAXMinimizeButtonAttribute};
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform.windowServer().copyWindowInfo(16, 0));
        platform.shareableContent().getShareableContent(
            true, true, [](platform::Result<platform::SCShareableContentInfo> r) { benchmark::DoNotOptimize(r); });
        desktop.parts.virtualExecutor->runUntilIdle();
        const auto windows = ax.copyAttributeValue(appElement, platform::kAXWindowsAttribute);
        for (const platform::AXElement& element : windows->toElements().value_or(QList<platform::AXElement>{})) {
            benchmark::DoNotOptimize(ax.getWindow(element));
            for (const QString& name : reads) benchmark::DoNotOptimize(ax.copyAttributeValue(element, name));
        }
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_FullDiscovery)->Arg(100)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SimulatorCallsOfOnePass)->Arg(100)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
