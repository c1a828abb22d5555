// One display's dock placement: where the dock sits on its edge, the frames it reports and the
// window's hit region, as the container recomputes them after every layout (goal: < 20 µs).
#include "VaroMint_Pro/dock/window/DockFramePublication.h"
#include "VaroMint_Pro/dock/window/DockHitRegion.h"
#include "VaroMint_Pro/dock/window/DockPlacement.h"
#include "VaroMint_Pro/settings/DockSettings.h"

#include <benchmark/benchmark.h>

namespace {

using namespace varomint;

void placementAndHitRegion(benchmark::State& state) {
    DockSettings s;
    s.iconSize = 48;
    s.edgePadding = 4;
    s.pinEnabled = state.range(0) != 0;
    s.pinOffset = 100;
    s.enableMagnification = true;
    s.magnificationScale = 1.6;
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
        const QRectF strip =
            placement::dockStripFrame(edge, screen.frame, s.edgePadding, placement::stripThickness(0, s.iconSize));
        const QRectF live(525, 78, 462, 58);
        benchmark::DoNotOptimize(DockFramePublication::compute(
            {.strip = strip, .liveIconsFrame = live, .windowFrame = window}));
        benchmark::DoNotOptimize(DockHitRegion::compute({.edge = edge,
                                                         .dockFrame = live,
                                                         .liveIconsFrame = live,
                                                         .trackerBounds = window,
                                                         .backingScaleFactor = screen.backingScaleFactor,
                                                         .iconSize = s.iconSize,
                                                         .enableMagnification = true,
                                                         .magnification = {48, 1.6, true, MagnificationStyle::wave}}));
    }
}
BENCHMARK(placementAndHitRegion)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
