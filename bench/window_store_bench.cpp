// Merging one discovery pass of every application into the window store
// (goal: 1,000 windows across 100 applications < 100 µs).
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Quellarix/store/WindowRepository.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kApplications = 100;

std::unique_ptr<platform::Platform> makePlatform() {
    platform::Platform::Areas areas;
    auto clock = std::make_unique<platform::VirtualClock>();
    auto executor = std::make_unique<platform::VirtualExecutor>(*clock);
    areas.clock = std::move(clock);
    areas.executor = std::move(executor);
    return std::make_unique<platform::Platform>(std::move(areas));
}

// One pass per application, as discovery builds it: fresh values, same ids and elements.
std::vector<quellarix::WindowSet> discoveryPasses(int windows, const QDateTime& now) {
    std::vector<quellarix::WindowSet> passes(kApplications);
    for (int i = 0; i < windows; ++i) {
        const qint32 pid = 1000 + i % kApplications;
        quellarix::CapturedWindow w;
        w.id = quint32(i + 1);
        w.ownerPID = pid;
        w.ownerBundleID = QStringLiteral("com.example.app%1").arg(pid);
        w.title = QStringLiteral("Document %1").arg(i);
        w.bounds = QRectF(i % 800, i % 600, 800, 600);
        w.isVisible = true;
        w.axElement = platform::AXElement(pid, quint64(i + 1));
        w.appAxElement = platform::AXElement(pid, 0);
        w.lastInteractionTime = now;
        w.creationTime = now;
        passes[std::size_t(i % kApplications)].insert(std::move(w));
    }
    return passes;
}

void BM_MergeDiscoveryPass(benchmark::State& state) {
    const auto platform = makePlatform();
    quellarix::WindowRepository store(*platform);
    const auto passes = discoveryPasses(int(state.range(0)), platform->clock().now());
    for (std::size_t i = 0; i < passes.size(); ++i) store.merge(qint32(1000 + i), passes[i]);

    std::size_t changes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < passes.size(); ++i)
            changes += store.merge(qint32(1000 + i), passes[i]).modified.size();
    }
    benchmark::DoNotOptimize(changes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MergeDiscoveryPass)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
