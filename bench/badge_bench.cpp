// The badge poll's batch refresh as the program runs it, platform calls included, over 6, 60 and
// 600 running applications, each with a badge and the element cache warm (as between two polls).
// Goal: the whole refresh under 200 µs of wall time at 600 applications.
//   BM_RefreshBadges          the system Dock's labels (the simulated desktop): one status-label
//                             read per item
//   BM_RefreshLauncherBadges  a desktop without the system Dock (Linux): the counts applications
//                             sent to the desktop's launcher
//   BM_DockLabelReads         the Dock's status-label reads alone, one per item: what any refresh
//                             of the Dock's labels pays for its platform calls at the least
// The time reported is the wall time of one refresh (or of the reads); the counters are the
// medians of its wall and CPU time, which stand up better to the noise of a busy machine.
#include "MeasuredRun.h"

#include "Platform/ax/AX.h"
#include "Platform/ax/Constants.h"
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Constants.h"
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimLauncherBadges.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/workspace/RunningApplication.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/dock/DockAppKey.h"
#include "Quellarix/dock/DockBadgeStore.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// Times `step` per iteration on the wall clock (the reported time) and on the thread's CPU clock.
template <typename Step>
void timeEach(benchmark::State& state, Step step) {
    std::vector<double> walls, cpus;
    for (auto _ : state) {
        const double cpu0 = threadCpuMicroseconds();
        const auto wall0 = std::chrono::steady_clock::now();
        step();
        const double wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall0).count();
        cpus.push_back(threadCpuMicroseconds() - cpu0);
        walls.push_back(wall);
        state.SetIterationTime(wall / 1e6);
    }
    state.counters["wall_median_us"] = median(walls);
    state.counters["cpu_median_us"] = median(cpus);
}

// The first poll walks the Dock (or finds the launcher's counts) and stores every label; the
// timed ones are the later polls, which find every label as it was.
bool firstPollReadsEveryBadge(benchmark::State& state, quellarix::DockBadgeStore& store, const Desktop& desktop) {
    if (store.refreshBadges(desktop.pids, {}, {}).pids.size() == qsizetype(state.range(0))) return true;
    state.SkipWithError("not every badge was read");
    return false;
}

void BM_RefreshBadges(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    quellarix::DockBadgeStore store(platform::Platform::current());
    if (!firstPollReadsEveryBadge(state, store, desktop)) return;
    timeEach(state, [&] { benchmark::DoNotOptimize(store.refreshBadges(desktop.pids, {}, {})); });
}

void BM_RefreshLauncherBadges(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    desktop.parts.launcherBadges->setFollowed(true);
    for (int i = 0; i < desktop.pids.size(); ++i)
        desktop.parts.launcherBadges->update(QStringLiteral("application://com.example.app%1.desktop").arg(i),
                                             {{QStringLiteral("count"), QVariant::fromValue(qint64(i + 1))},
                                              {QStringLiteral("count-visible"), true}});
    quellarix::DockBadgeStore store(platform::Platform::current());
    if (!firstPollReadsEveryBadge(state, store, desktop)) return;
    timeEach(state, [&] { benchmark::DoNotOptimize(store.refreshBadges(desktop.pids, {}, {})); });
}

void BM_DockLabelReads(benchmark::State& state) {
    Desktop desktop(int(state.range(0)));
    quellarix::DockBadgeStore store(platform::Platform::current());
    if (!firstPollReadsEveryBadge(state, store, desktop)) return;
    const QList<platform::AXElement> items = itemsOf(store, desktop.pids);
    platform::AX& ax = platform::Platform::current().ax();
    const QString statusLabel(platform::kAXStatusLabelAttribute);
    timeEach(state, [&] {
        for (const platform::AXElement& item : items) benchmark::DoNotOptimize(ax.copyAttributeValue(item, statusLabel));
    });
}

BENCHMARK(BM_RefreshBadges)->Arg(6)->Arg(60)->Arg(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshLauncherBadges)->Arg(6)->Arg(60)->Arg(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DockLabelReads)->Arg(6)->Arg(60)->Arg(600)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return varomint::bench::runMeasured(argc, argv);
}
