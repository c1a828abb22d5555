// The control panel drawer as each opening builds it: the drawer made with its default sections,
// three apps and the default quick actions, shown, laid out and its first frame rendered
// (QWidget::grab). Goal < 16 ms, one frame.
#include "Platform/core/Platform.h"
#include "Platform/sim/SimPlatform.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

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

void BM_DrawerBuiltAndFirstFrame(benchmark::State& state) {
    SimDesktop desktop;
    using varomint::DockItem;
    varomint::Defaults::standard().set(
        varomint::SettingsKeys::drawerApps(),
        {DockItem(DockItem::App{QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), std::nullopt, std::nullopt}),
         DockItem(DockItem::App{QStringLiteral("com.apple.Safari"), QStringLiteral("Safari"), std::nullopt, std::nullopt}),
         DockItem(DockItem::App{QStringLiteral("com.apple.Terminal"), QStringLiteral("Terminal"), std::nullopt,
                                std::nullopt})});
    varomint::DockProfileManager profiles(varomint::Defaults::standard());
    for (auto _ : state) {
        varomint::ControlPanelDrawer drawer({}, {.profiles = &profiles});
        drawer.show();
        const QPixmap frame = drawer.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
}
BENCHMARK(BM_DrawerBuiltAndFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
