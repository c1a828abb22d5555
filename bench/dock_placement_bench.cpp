// One display's dock placement: where the dock sits on its edge, the frames it reports and the
// window's hit region, as the container recomputes them after every layout (goal: < 20 µs).
#include "VaroMint_Pro/dock/window/DockFramePublication.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/window/DockHitRegion.h"
#include "VaroMint_Pro/dock/window/DockPlacement.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/Defaults.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/windows/OwnWindows.h"
#include "tests/support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace varomint;

void placementAndHitRegion(benchmark::State& state) {
    DockSettings s;
    s.appearance.iconSize = 48;
    s.edgePadding = 4;
    s.pinEnabled = state.range(0) != 0;
    s.pinOffset = 100;
    s.appearance.enableMagnification = true;
    s.appearance.magnificationScale = 1.6;
    s.displayDockPositionMapping = {{QStringLiteral("other-display"), DockPosition::left}};
    s.displayDockPinOffsetMapping = {{QStringLiteral("other-display"), 40}};
    const QString id = QStringLiteral("1552-41186-7");
    const platform::Screen screen{.objectId = 1, .displayNumber = 1, .frame = {0, 0, 1512, 982},
                                  .visibleFrame = {0, 70, 1512, 879}, .backingScaleFactor = 2};
    const QRectF window(0, 0, 1512, 140);
    for (auto _ : state) {
        const DockPosition edge = s.dockPositionForDisplay(id);
        benchmark::DoNotOptimize(placement::availableRowLength(s, id, screen));
        benchmark::DoNotOptimize(placement::contentAlignment(edge, s.dockStyle, s.pinEnabled, s.pinEnd));
        benchmark::DoNotOptimize(placement::lateralPadding(edge, false, s.pinEnabled, s.pinEnd,
                                                           placement::effectivePinOffset(s, id, screen),
                                                           s.screenMargin, s.edgePadding));
        const QRectF strip = placement::dockStripFrame(edge, screen.frame, s.edgePadding,
                                                       placement::stripThickness(0, s.appearance.iconSize));
        const QRectF live(525, 78, 462, 58);
        benchmark::DoNotOptimize(DockFramePublication::compute(
            {.strip = strip, .liveIconsFrame = live, .windowFrame = window}));
        benchmark::DoNotOptimize(DockHitRegion::compute({.edge = edge,
                                                         .dockFrame = live,
                                                         .liveIconsFrame = live,
                                                         .trackerBounds = window,
                                                         .backingScaleFactor = screen.backingScaleFactor,
                                                         .iconSize = s.appearance.iconSize,
                                                         .enableMagnification = true,
                                                         .magnification = {48, 1.6, true, MagnificationStyle::wave}}));
    }
}
BENCHMARK(placementAndHitRegion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same through a container hosted in its window on the simulated desktop: the frames sent
// to the intellihide monitor, the preview service and the shared panel, and the tracker's rectangles.
void containerPublishAndHitRegion(benchmark::State& state) {
    platform::sim::SimPlatform parts = *platform::sim::makeSimPlatform();
    std::unique_ptr<platform::Platform> previous = platform::Platform::install(std::move(parts.platform));
    {
        varomint::test::WindowLibraryOnFirstUse windowLibrary;
        varomint::ScreenFunctionsState screenMemory;
        PreviewService previews{windowLibrary(), screenMemory};
        PanelCoordinator panel{screenMemory};
        DockProfileManager profiles(Defaults::standard());
        DockSettings s = DockSettings::current();
        s.appearance.enableMagnification = true;
        const platform::Screen screen{.objectId = 1, .displayNumber = 1, .frame = {0, 0, 1512, 982},
                                      .visibleFrame = {0, 70, 1512, 879}, .backingScaleFactor = 2};
        DockContainerServices services{.screen = screen, .screenIdentifier = QStringLiteral("1552-41186-7"),
                                       .varoMintService = &previews, .panelCoordinator = &panel,
                                       .profiles = &profiles};
        services.intellihide.updateDockFrame = [](const QString&, const QRectF&) {};
        QWidget window(nullptr, Qt::FramelessWindowHint);
        auto* tracker = new WindowMouseTracker(&window, &windowLibrary());
        auto* container = new DockContainerView(std::move(services), s, {}, {}, tracker);
        platform::Platform::current().ownWindows().setFrame(&window, {0, 0, 1512, 140});
        tracker->setGeometry(window.rect());
        container->setGeometry(tracker->rect());
        window.show();
        parts.virtualExecutor->runUntilIdle();
        QCoreApplication::processEvents();
        for (auto _ : state) {
            container->publishDockFrames();
            container->updateHitRect();
        }
        if (tracker->hitRect().isEmpty()) state.SkipWithError("no hit region");
    }
    parts.virtualExecutor->runUntilIdle();
    platform::Platform::install(std::move(previous));
}
BENCHMARK(containerPublishAndHitRegion)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
