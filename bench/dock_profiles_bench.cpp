// The dock model's hot paths: reading and writing "dockProfiles" (goal: 20 profiles of 60 items
// each under 5 ms each way) and matching running processes to pinned items with warm caches
// (goal: 300 processes against 100 items under 1 ms); each at three sizes.
#include "Platform/bundle/Bundle.h"
#include "Platform/bundle/Constants.h"
#include "Platform/codec/Json.h"
#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dockmodel/AppRuntimeIdentity.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kItemsPerProfile = 60;
constexpr qint32 kFirstPid = 20000;

struct SimDesktop {
    platform::sim::SimPlatform parts;
    std::unique_ptr<platform::Platform> previous;

    SimDesktop() : parts(*platform::sim::makeSimPlatform()) { previous = platform::Platform::install(std::move(parts.platform)); }
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }
};

// A profile of every kind of item: apps with and without custom icons, folders, links, a group,
// separators and boundaries, with tints for its apps.
varomint::DockProfile makeProfile(int index) {
    using varomint::DockItem;
    QList<DockItem> items;
    for (int i = 0; items.size() < kItemsPerProfile; ++i) {
        const QString n = QString::number(i);
        switch (i % 6) {
        case 0: items.push_back(DockItem::App{"com.example.app" + n, "App " + n, std::nullopt, "/Applications/App " + n + ".app"}); break;
        case 1: items.push_back(DockItem::App{"com.example.icon" + n, "Icon " + n, "/Icons/" + n + ".png", std::nullopt}); break;
        case 2: items.push_back(DockItem::Folder{"/Users/me/Folder " + n, "Folder " + n, std::nullopt}); break;
        case 3: items.push_back(DockItem::Url{"https://example.com/" + n, "Link " + n, "globe", std::nullopt}); break;
        case 4:
            items.push_back(DockItem::AppGroup{"group" + n, "Group " + n,
                                               {DockItem::App{"com.example.m" + n, "M", std::nullopt, std::nullopt}},
                                               std::nullopt});
            break;
        default: items.push_back(DockItem::Separator{"separator" + n}); break;
        }
    }
    varomint::DockProfile profile(QStringLiteral("profile-%1").arg(index), QStringLiteral("Profile %1").arg(index),
                                  varomint::DockConfiguration{items});
    for (const DockItem& item : items)
        if (const auto key = item.appKey()) profile.appCardTints.insert(*key, {varomint::CodableColor{0.1, 0.2, 0.3}});
    return profile;
}

std::unique_ptr<varomint::DockProfileManager> managerWith(int profiles) {
    QList<varomint::DockProfile> list;
    for (int i = 0; i < profiles; ++i) list.push_back(makeProfile(i));
    auto manager = std::make_unique<varomint::DockProfileManager>(varomint::Defaults::standard());
    manager->setProfiles(list);
    manager->saveProfiles();
    return manager;
}

void BM_ReadDockProfiles(benchmark::State& state) {
    SimDesktop desktop;
    const auto manager = managerWith(int(state.range(0)));
    for (auto _ : state) {
        manager->reloadProfiles();
        benchmark::DoNotOptimize(manager->profiles().size());
    }
}

// The JSON parse of the same stored texts alone: the codec's share of a read.
void BM_ParseDockProfilesText(benchmark::State& state) {
    SimDesktop desktop;
    const auto manager = managerWith(int(state.range(0)));
    const platform::Value stored = platform::Platform::current().defaults().standard().object(QStringLiteral("dockProfiles"));
    for (auto _ : state)
        for (const platform::Value& text : stored.list()) benchmark::DoNotOptimize(platform::json::parse(*text.toString()));
}

void BM_WriteDockProfiles(benchmark::State& state) {
    SimDesktop desktop;
    const auto manager = managerWith(int(state.range(0)));
    for (auto _ : state) manager->saveProfiles();
}

// `processes` running applications against `items` pinned apps: a third of the items run under
// their own key, a tenth run nowhere (the verdict path), the rest of the processes are unpinned.
void BM_MatchRunningApps(benchmark::State& state) {
    SimDesktop desktop;
    const int processes = int(state.range(0));
    const int items = processes / 3;
    QList<varomint::DockItem> pinned;
    for (int i = 0; i < items; ++i) {
        const QString id = i % 10 == 9 ? QStringLiteral("com.example.absent%1").arg(i) : QStringLiteral("com.example.app%1").arg(i);
        pinned.push_back(varomint::DockItem::App{id, "App", std::nullopt, std::nullopt});
    }
    for (int i = 0; i < processes; ++i) {
        platform::sim::ApplicationState app;
        app.pid = kFirstPid + i;
        app.bundleIdentifier = QStringLiteral("com.example.app%1").arg(i);
        app.name = QStringLiteral("App %1").arg(i);
        app.path = QStringLiteral("/Applications/App %1.app").arg(i);
        desktop.parts.bundles->addBundle(platform::Bundle(
            app.path, platform::ValueMap{{QString(platform::kCFBundleIdentifierKey), app.bundleIdentifier}}));
        desktop.parts.desktop->launchApplication(app);
    }
    // Processes a minute old: their verdicts are settled, as on a desktop in use.
    desktop.parts.virtualClock->advance(std::chrono::minutes(1));
    const QList<platform::RunningApplicationRef> running = platform::Platform::current().workspace().runningApplications();
    benchmark::DoNotOptimize(varomint::AppRuntimeIdentity::matchRunningApps(pinned, running));  // warms the caches
    for (auto _ : state) benchmark::DoNotOptimize(varomint::AppRuntimeIdentity::matchRunningApps(pinned, running));
    state.counters["processes"] = double(running.size());
    state.counters["items"] = double(pinned.size());
}

BENCHMARK(BM_ReadDockProfiles)->Arg(5)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDockProfilesText)->Arg(5)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteDockProfiles)->Arg(5)->Arg(20)->Arg(80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchRunningApps)->Arg(75)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
