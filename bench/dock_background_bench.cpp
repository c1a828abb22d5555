// Painting the dock background 1,920 points wide in software, in each style (goal < 2 ms).
#include "Platform/dynamic/ProcessSymbolResolver.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace varomint;

void paintDock(benchmark::State& state) {
    const auto style = static_cast<DockBackgroundStyle>(state.range(0));
    const bool translucent = state.range(1) != 0;
    DockBackgroundConfiguration configuration;
    configuration.backgroundStyle = style;
    const DockBackgroundSurfaceModel model = configuration.surfaceModel(DockBackgroundSurface::dock);
    const QRectF rect(0, 0, 1920, 72);
    // The lookups the running program makes, over its own process.
    const platform::ProcessSymbolResolver symbols;
    LiquidGlass glass(symbols);
    QImage target(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::transparent);
        QPainter p(&target);
        paintDockBackground(p, rect,
                            {.cornerRadius = 20,
                             .model = model,
                             .scheme = ColorScheme::light,
                             .glass = DockBackgroundGlass::lookUp(glass, model),
                             .translucent = translucent});
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    static constexpr const char* kNames[] = {"glass", "frosted", "solid", "clear"};
    state.SetLabel(std::string(translucent ? "translucent " : "opaque ") + kNames[state.range(0)]);
}
BENCHMARK(paintDock)
    ->ArgsProduct({{int(DockBackgroundStyle::liquidGlass), int(DockBackgroundStyle::frostedMaterial),
                    int(DockBackgroundStyle::solidColor), int(DockBackgroundStyle::clear)},
                   {1, 0}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
