// The shared panel: computing its size and placement (goal < 20 µs), and one animation frame
// of a 600 x 400 panel with its background drawn in software (goal < 4 ms).
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/SimPlatform.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/panels/PanelBackgroundAttachment.h"
#include "VaroMint_Pro/panels/PanelBackgroundWindow.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/panels/PanelGeometry.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

struct SimDesktop {
    SimDesktop() {
        auto built = platform::sim::makeSimPlatform({.scenario = QStringLiteral("two-displays")});
        if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
        executor = built->virtualExecutor;
        previous = platform::Platform::install(std::move(built->platform));
        screen = platform::Platform::current().screens().screens().first();
    }
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }

    platform::VirtualExecutor* executor = nullptr;
    std::unique_ptr<platform::Platform> previous;
    platform::Screen screen;
};

void BM_PanelSizeAndPlacement(benchmark::State& state) {
    SimDesktop desktop;
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator coordinator{screenMemory};
    coordinator.dockBackgroundFrames.insert(coordinator.screenKey(desktop.screen), QRectF(300, 0, 900, 70));
    double x = 0;
    for (auto _ : state) {
        // What a size report computes: the largest size, then the frame at the anchor.
        const QSizeF max = coordinator.maxContentSize(varomint::PanelAnchorPosition::bottom, desktop.screen);
        const QRectF frame = coordinator.placementFrame(varomint::PanelAnchorPosition::bottom, desktop.screen,
                                                        QSizeF(600, 400), QRectF(700 + x, 10, 48, 48));
        benchmark::DoNotOptimize(max);
        benchmark::DoNotOptimize(frame);
        x = x > 400 ? 0 : x + 1;
    }
}
BENCHMARK(BM_PanelSizeAndPlacement);

void BM_PanelPlacementFunctionsOnly(benchmark::State& state) {
    const varomint::panelGeometry::PlacementContext c{.position = varomint::PanelAnchorPosition::bottom,
                                                       .screenArea = QRectF(0, 0, 1512, 950),
                                                       .visibleFrame = QRectF(0, 0, 1512, 950),
                                                       .dockBackground = QRectF(300, 0, 900, 70),
                                                       .gap = 4,
                                                       .frozen = false,
                                                       .crossAxisClampInset = 0,
                                                       .freePositioner = false};
    for (auto _ : state)
        benchmark::DoNotOptimize(varomint::panelGeometry::placementFrame(c, QSizeF(600, 400), QRectF(700, 10, 48, 48)));
}
BENCHMARK(BM_PanelPlacementFunctionsOnly);

// A content of 600 x 400 with some text, as a panel shows it.
std::unique_ptr<QWidget> panelContent() {
    auto content = std::make_unique<QWidget>();
    content->setFixedSize(600, 400);
    auto* layout = new QVBoxLayout(content.get());
    for (int i = 0; i < 8; ++i) layout->addWidget(new QLabel(QStringLiteral("Window title %1").arg(i)));
    return content;
}

void BM_PanelAnimationFrame600x400(benchmark::State& state) {
    SimDesktop desktop;
    varomint::ScreenFunctionsState screenMemory;
    varomint::PanelCoordinator coordinator{screenMemory};
    varomint::PanelCoordinator::Show request;
    request.id = QStringLiteral("bench");
    request.anchorRect = QRectF(700, 10, 48, 48);
    request.screen = desktop.screen;
    request.playsHaptic = false;
    coordinator.show(request, panelContent());
    desktop.executor->runUntilIdle();
    QCoreApplication::processEvents();
    desktop.executor->advance(60ms);  // in the middle of the entry: scaled and translucent
    QWidget& background = coordinator.backgroundAttachment()->backgroundWindow();
    QWidget& panel = coordinator.window();
    QImage frame(600, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // One frame: the background window and the panel window drawn in software.
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        background.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        panel.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    if (background.size() != QSize(600, 400)) state.SkipWithError("the panel is not 600 x 400");
}
BENCHMARK(BM_PanelAnimationFrame600x400)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
