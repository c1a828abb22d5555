// Hover entry on an application tile to its preview panel shown: the tile's side effects, the
// fetch of the application's previews, the capture request for the leading ones and the panel
// shown with its live view (goal < 16.7 ms, one frame). The images are already in the capture
// cache, as after the first hover; virtual time stands in for the delays, so only the work is
// measured.
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/windows/OwnWindows.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/icons/AppTilePreviewRoad.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "tests/support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr qint32 kSafari = 523;  // three windows on the built-in desktop
const QString kTileId = QStringLiteral("tile-com.apple.Safari");

void BM_HoverToShownPanel(benchmark::State& state) {
    {
        platform::test::SimScope sim;
        varomint::test::WindowLibraryOnFirstUse windowLibrary;
        varomint::ScreenFunctionsState screenMemory;
        auto service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
        service->startTracking();
        sim.exec().advance(3s);
        auto panel = std::make_unique<varomint::PanelCoordinator>(screenMemory);
        QWidget dockWindow(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        sim.platform().ownWindows().setFrame(&dockWindow, QRectF(0, 0, 1440, 72));
        varomint::DockFrameRegistry registry(*panel);
        registry.setWindow(&dockWindow, sim.platform().screens().mainScreen());
        registry.setFrame(kTileId, QRectF(600, 4, 64, 64));

        varomint::AppTilePreviewRoad::Environment env;
        env.service = service.get();
        env.panel = panel.get();
        env.frameRegistry = &registry;
        env.panelScreen = sim.platform().screens().mainScreen();
        varomint::AppTilePreviewRoad::Tile tile;
        tile.iconId = kTileId;
        tile.bundleIdentifier = QStringLiteral("com.apple.Safari");
        tile.name = QStringLiteral("Safari");
        tile.runningApp = sim.platform().workspace().runningApplication(kSafari);
        varomint::AppTilePreviewRoad road(sim.platform(), env, tile);

        const auto hoverToPanel = [&] {
            road.handleHover(true);
            sim.exec().advance(40ms);
            road.requestPreviews();
            for (int turn = 0; turn < 100 && panel->currentlyDisplayedID() != kTileId; ++turn)
                sim.exec().advance(10ms);
        };
        const auto leave = [&] {
            road.handleHover(false);
            panel->hide(false);
            sim.exec().advance(1s);
        };
        hoverToPanel();  // fills the capture cache
        sim.exec().advance(2s);
        leave();
        for (auto _ : state) {
            hoverToPanel();
            state.PauseTiming();
            if (panel->currentlyDisplayedID() != kTileId) state.SkipWithError("the panel did not show");
            leave();
            state.ResumeTiming();
        }
        panel.reset();
        service.reset();
        windowLibrary.reset();
    }
}
BENCHMARK(BM_HoverToShownPanel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
