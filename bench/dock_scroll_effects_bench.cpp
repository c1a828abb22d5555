// One scroll step of a long dock row, and one painted frame of a bouncing icon with its
// reflection.
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/motion/effects/IconEffectsPainter.h"
#include "VaroMint_Pro/dock/motion/scroll/ScrollableDockIconsRow.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace varomint;

namespace {

// 160 icons of 48 points, 6 apart, in a 1200-point viewport: metrics, edges, the visible range.
void BM_ScrollStepOf160ItemRow(benchmark::State& state) {
    platform::test::SimScope sim;
    DockIconHoverSuppression suppression;
    int reported = 0;
    ScrollableDockIconsRow row({.hoverSuppression = &suppression,
                                .onScrollEdgesChange = [&](const DockScrollEdges&) { ++reported; },
                                .hideDisplayedPanel = [] {}});
    const int items = 160;
    const double slot = 48, spacing = 6;
    row.setExtents(1200, items * slot + (items - 1) * spacing);
    double offset = 0;
    int visible = 0;
    for (auto _ : state) {
        offset = std::fmod(offset + 7.3, row.contentOverflow());
        row.scrollTo(offset);
        const DockScrollMetrics m = row.metrics();
        const int first = int(std::floor(m.visibleLeading / (slot + spacing)));
        const int last = int(std::ceil(m.visibleTrailing / (slot + spacing)));
        visible = last - first;
        benchmark::DoNotOptimize(visible);
    }
    state.counters["reported"] = reported;
}
BENCHMARK(BM_ScrollStepOf160ItemRow);

void BM_BounceFrameWithReflection(benchmark::State& state) {
    platform::test::SimScope sim;
    QPixmap picture(96, 96);
    picture.setDevicePixelRatio(2);
    picture.fill(QColor(255, 149, 0));
    IconAttentionEffects effects;
    effects.bounds = {48, 48};
    effects.hasReflection = true;
    effects.animationSpeed = [] { return 1.0; };
    effects.setLaunchBounce(true, DockPosition::bottom, 12);
    const auto reflection = IconReflectionGeometry::resolve({48, 48}, {0.35, 2, 14}, DockPosition::bottom, 0);
    QImage frame(QSize(80, 110) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    for (auto _ : state) {
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        p.translate(16, 30);
        IconEffectsPainter painter{{48, 48}, {0, 0}, QTransform::fromScale(1.4, 1.4), effects.sample(), reflection};
        painter.paint(p, picture);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_BounceFrameWithReflection)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
