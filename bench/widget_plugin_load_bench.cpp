// Start-up loading of ten installed plug-in widgets: the witness check reading each library, the
// dynamic loader, the providers and the registries. Goal: under 50 ms for the ten.
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"

#include "Platform/core/Platform.h"
#include "Platform/files/Locations.h"
#include "Platform/sim/Scenario.h"
#include "Platform/test/SimScope.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPlugins = 10;

bool copyTree(const QString& from, const QString& to) {
    if (!QFileInfo(from).isDir()) return QFile::copy(from, to);
    if (!QDir().mkpath(to)) return false;
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& name : QDir(from).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (!copyTree(from + u'/' + name, to + u'/' + name)) return false;
    return true;
}

void BM_LoadTenInstalledPlugins(benchmark::State& state) {
    platform::test::SimScope sim{platform::sim::Scenario{}};
    varomint::WidgetMarketplace marketplace{varomint::Defaults::standard()};
    const QString widgets = varomint::WidgetMarketplace::widgetsDirectory();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh copies every round: the loader maps a library file once per process.
        QDir(widgets).removeRecursively();
        varomint::WidgetMarketplace::createWidgetsDirectory();
        for (int i = 0; i < kPlugins; ++i)
            if (!copyTree(QStringLiteral(VAROMINT_WIDGET_BUNDLES_DIR "/BenchWidget%1.bundle").arg(i),
                          widgets + QStringLiteral("/Bench%1-%2.bundle").arg(i).arg(round)))
                state.SkipWithError("could not place the bundles");
        ++round;
        state.ResumeTiming();

        marketplace.loadAll();

        if (marketplace.loadedProviders().size() != kPlugins)
            state.SkipWithError("not every plug-in loaded");
    }
}
BENCHMARK(BM_LoadTenInstalledPlugins)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
