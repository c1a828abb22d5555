// Opening the dock item grid panel over 10,000 items to its first frame: building the panel, its
// grid and the cells in view, laying it out and drawing it once. Goal: under 16 ms.
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"
#include "VaroMint_Pro/dockmodel/DockItem.h"
#include "VaroMint_Pro/folders/DockItemIconMemo.h"
#include "VaroMint_Pro/folders/grid/AdaptiveDockItemGrid.h"
#include "VaroMint_Pro/folders/grid/DockItemGridPanel.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kItems = 10000;

struct SimDesktop {
    SimDesktop() {
        auto built = platform::sim::makeSimPlatform({.scenario = QStringLiteral("default")});
        if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
        executor = built->virtualExecutor;
        previous = platform::Platform::install(std::move(built->platform));
    }
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }

    platform::VirtualExecutor* executor = nullptr;
    std::unique_ptr<platform::Platform> previous;
};

QList<varomint::DockItem> items() {
    QList<varomint::DockItem> out;
    out.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        const QString name = QStringLiteral("Document %1.pdf").arg(i);
        out.append(varomint::DockItem::File{QStringLiteral("/home/me/Downloads/") + name, name, std::nullopt});
    }
    return out;
}

// With the icons not yet resolved (the memo emptied every time) and with them ready in the memo.
void BM_OpenGridPanelToFirstFrame(benchmark::State& state) {
    SimDesktop desktop;
    const bool iconsReady = state.range(0) != 0;
    const QList<varomint::DockItem> all = items();
    QImage frame(600, 700, QImage::Format_ARGB32_Premultiplied);
    varomint::DockItemIconMemo memo;
    const varomint::DockItemGridEnvironment environment{.iconMemo = &memo};
    if (iconsReady) {
        varomint::DockItemGridPanel warm({all}, environment);
        warm.show();
        desktop.executor->runUntilIdle();
    }
    for (auto _ : state) {
        if (!iconsReady) {
            state.PauseTiming();
            memo.removeAll();
            state.ResumeTiming();
        }
        varomint::DockItemGridPanel panel({all}, environment);
        panel.show();
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        panel.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
        if (panel.grid().builtCellCount() >= kItems) state.SkipWithError("every cell was built");
        state.PauseTiming();
        desktop.executor->runUntilIdle();  // icon work queued by this frame, outside the measurement
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenGridPanelToFirstFrame)->ArgName("iconsReady")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
