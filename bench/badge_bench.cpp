// One batch badge refresh of the badge poll over 6, 60 and 600 application items of the system Dock, the
// element cache warm (as between two polls), and, apart, a replay of the platform calls that
// refresh makes, so that the simulator's own cost can be told apart from the store's. Goal: the
// store's own CPU time (total minus the replay) under 200 µs per refresh.
//
// BM_RefreshBadges times a refresh followed by its replay per iteration and reports the medians
//   total_us  CPU time of one refresh
//   sim_us    CPU time of its replay (the simulator's share)
//   own_us    refresh minus replay, paired per iteration: what the badge store itself costs
#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/workspace/RunningApplication.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/dock/DockAppKey.h"
#include "Quellarix/dock/DockBadgeStore.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr qint64 kFirstPid = 3000;

double threadCpuMicroseconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// The default desktop plus `items` running applications, each with a Dock item and a badge.
struct Desktop {
    platform::sim::SimPlatform parts;
    std::unique_ptr<platform::Platform> previous;
    QList<qint32> pids;

    explicit Desktop(int items) : parts(*platform::sim::makeSimPlatform()) {
        previous = platform::Platform::install(std::move(parts.platform));
        for (int i = 0; i < items; ++i) {
            platform::sim::ApplicationState app;
            app.pid = kFirstPid + i;
            app.bundleIdentifier = QStringLiteral("com.example.app%1").arg(i);
            app.name = QStringLiteral("App %1").arg(i);
            app.path = QStringLiteral("/Applications/App %1.app").arg(i);
            parts.bundles->addBundle(platform::Bundle(
                app.path, platform::ValueMap{{QString(platform::kCFBundleIdentifierKey), app.bundleIdentifier},
                                             {QString(platform::kCFBundleNameKey), app.name}}));
            parts.desktop->launchApplication(app);
            parts.desktop->setDockBadge(app.bundleIdentifier, QString::number(i));
            pids.append(qint32(app.pid));
        }
        parts.virtualExecutor->runUntilIdle();
    }
    ~Desktop() { platform::Platform::install(std::move(previous)); }
};

// The platform calls of one warm refresh: per process the running application and its three
// identity reads, then the item's "AXStatusLabel".
void replaySimulatorCalls(const QList<qint32>& pids, const QList<platform::AXElement>& items) {
    platform::Platform& platform = platform::Platform::current();
    for (qsizetype i = 0; i < pids.size(); ++i) {
        const platform::RunningApplicationRef app = platform.workspace().runningApplication(pids[i]);
        benchmark::DoNotOptimize(app->bundleIdentifier());
        benchmark::DoNotOptimize(app->bundleURL());
        benchmark::DoNotOptimize(app->localizedName());
        benchmark::DoNotOptimize(platform.ax().copyAttributeValue(items[i], QString(platform::kAXStatusLabelAttribute)));
    }
}

QList<platform::AXElement> itemsOf(const quellarix::DockBadgeStore& store, const QList<qint32>& pids) {
    const auto cache = store.cachedDockElements();
    QList<platform::AXElement> items;
    for (int i = 0; i < pids.size(); ++i) {
        const quellarix::DockAppKey key{quellarix::DockAppKey::Kind::bundleIdentifier,
                                        QStringLiteral("com.example.app%1").arg(i)};
        items.append(cache.value(key).elements.value(0));
    }
    return items;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration runs one refresh and then the replay, so that both see the same load; the
// medians of the paired figures stand up to the noise of a busy machine.
void BM_RefreshBadges(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    quellarix::DockBadgeStore store(platform::Platform::current());
    // The first poll walks the Dock and stores every label; later ones read labels only.
    if (store.refreshBadges(desktop.pids, {}, {}).pids.size() != qsizetype(state.range(0))) {
        state.SkipWithError("not every badge was read");
        return;
    }
    const QList<platform::AXElement> items = itemsOf(store, desktop.pids);
    std::vector<double> totals, sims, owns;
    for (auto _ : state) {
        const double t0 = threadCpuMicroseconds();
        benchmark::DoNotOptimize(store.refreshBadges(desktop.pids, {}, {}));
        const double t1 = threadCpuMicroseconds();
        replaySimulatorCalls(desktop.pids, items);
        const double t2 = threadCpuMicroseconds();
        totals.push_back(t1 - t0);
        sims.push_back(t2 - t1);
        owns.push_back((t1 - t0) - (t2 - t1));
    }
    state.counters["total_us"] = median(totals);
    state.counters["sim_us"] = median(sims);
    state.counters["own_us"] = median(owns);
}

// The replay alone.
void BM_SimulatorCallsOfOneRefresh(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    quellarix::DockBadgeStore store(platform::Platform::current());
    store.refreshBadges(desktop.pids, {}, {});
    const QList<platform::AXElement> items = itemsOf(store, desktop.pids);
    for (auto _ : state) replaySimulatorCalls(desktop.pids, items);
}

BENCHMARK(BM_RefreshBadges)->Arg(6)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulatorCallsOfOneRefresh)->Arg(6)->Arg(60)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
