// Answering AppWindowState for one application with 50 windows (goal: < 20 µs per answer).
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Quellarix/dock/DockBadgeStore.h"
#include "Quellarix/facade/AppWindowState.h"
#include "Quellarix/store/WindowRepository.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint32 kPid = 412;

std::unique_ptr<platform::Platform> makePlatform() {
    platform::Platform::Areas areas;
    auto clock = std::make_unique<platform::VirtualClock>();
    auto executor = std::make_unique<platform::VirtualExecutor>(*clock);
    areas.clock = std::move(clock);
    areas.executor = std::move(executor);
    return std::make_unique<platform::Platform>(std::move(areas));
}

struct Fixture {
    explicit Fixture(int windows) {
        const QDateTime now = platform->clock().now();
        repository->modifyWindows(kPid, [&](quellarix::WindowSet& set) {
            for (int i = 0; i < windows; ++i) {
                quellarix::CapturedWindow w;
                w.id = quint32(i + 1);
                w.ownerPID = kPid;
                w.ownerBundleID = QStringLiteral("com.apple.mail");
                w.title = QStringLiteral("Message %1").arg(i);
                w.bounds = QRectF(i * 10, i * 8, 800, 600);
                w.isMinimized = i % 7 == 0;
                w.axElement = platform::AXElement(kPid, quint64(i + 1));
                // Scattered times with some ties, as interaction leaves them.
                w.lastInteractionTime = now.addSecs(-((i * 37) % 23));
                w.creationTime = now.addSecs(-3600);
                set.insert(std::move(w));
            }
        });
    }

    std::unique_ptr<platform::Platform> platform = makePlatform();
    std::shared_ptr<quellarix::WindowRepository> repository =
        std::make_shared<quellarix::WindowRepository>(*platform);
    std::shared_ptr<quellarix::DockBadgeStore> badges = std::make_shared<quellarix::DockBadgeStore>(*platform);
    quellarix::AppWindowState state{kPid, repository, badges};
};

void BM_AppWindowStateWindows(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fixture.state.windows());
}
BENCHMARK(BM_AppWindowStateWindows)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_AppWindowStateFlags(benchmark::State& state) {
    Fixture fixture(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.state.hasWindows());
        benchmark::DoNotOptimize(fixture.state.allWindowsMinimized());
        benchmark::DoNotOptimize(fixture.state.allWindowsHidden());
        benchmark::DoNotOptimize(fixture.state.activeWindowCount());
    }
}
BENCHMARK(BM_AppWindowStateFlags)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
