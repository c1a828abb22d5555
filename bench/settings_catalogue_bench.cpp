// The settings window's search: one keystroke over the application's whole catalogue with its
// filter, which reads the settings for every entry that matched (goal < 2 ms).
#include "Corvalle/shell/SettingsSearchEngine.h"
#include "Platform/core/Platform.h"
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/settingspages/search/SettingsSearchCatalog.h"
#include "VaroMint_Pro/ui/background/LiquidGlass.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

struct SimDesktop {
    SimDesktop() {
        auto built = platform::sim::makeSimPlatform({.scenario = QStringLiteral("two-displays")});
        if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
        previous = platform::Platform::install(std::move(built->platform));
    }
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }

    std::unique_ptr<platform::Platform> previous;
};

void BM_CatalogueSearchKeystroke(benchmark::State& state) {
    SimDesktop desktop;
    namespace K = varomint::SettingsKeys;
    // The features on, so that the filter walks its longest rules.
    const varomint::Defaults& settings = varomint::Defaults::standard();
    for (const auto* key : {&K::enableWindowPreviews(), &K::enableAltTabWindowSwitcher(), &K::enableGlance(),
                            &K::enableKeyboardShortcuts()})
        if (!settings.set(*key, true)) qFatal("settings refused a write");
    using varomint::SettingsSearchCatalog;
    const quellarix::SystemPermissions permissions(platform::Platform::current());
    // The running process's glass, as the settings window asks it.
    const platform::ProcessSymbolResolver symbols;
    varomint::LiquidGlass glass(symbols);
    corvalle::SettingsSearchEngine engine(SettingsSearchCatalog::allItems(), {},
                                          [&permissions, &glass](const corvalle::SettingsSearchItem& item) {
                                              return SettingsSearchCatalog::isAvailable(item, permissions, glass);
                                          });
    const QStringList typed = {"w", "wi", "win", "wind", "window", "window ", "window p", "window pre", "window preview",
                               "s", "sh", "sho", "show"};
    qsizetype n = 0;
    for (auto _ : state) {
        engine.setQuery(typed[n % typed.size()]);
        engine.performSearch();
        benchmark::DoNotOptimize(engine.results().size());
        ++n;
    }
}
BENCHMARK(BM_CatalogueSearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
