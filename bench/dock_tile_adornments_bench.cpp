// Painting one dock tile's adornments in software: its running indicator (window dots, and the
// bar while hovered), the window-count dots of its card and its notification badge, into the
// tile's image at a Retina scale (goal: < 0.3 ms).
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/DockIconBadge.h"
#include "VaroMint_Pro/dock/icons/DockIndicator.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace varomint;

void paintTileAdornments(benchmark::State& state) {
    platform::test::SimScope sim;
    const bool hovered = state.range(0) != 0;
    const qint64 badgeCount = state.range(1);
    constexpr double kIcon = 48;
    QImage tile(QSize(2 * 64, 2 * 64), QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(2);
    for (auto _ : state) {
        tile.fill(Qt::transparent);
        QPainter p(&tile);
        const auto colors = DockIndicatorColors::current(ColorScheme::dark);
        const DockIndicator indicator{.isHovered = hovered, .state = DockIconState::running, .windowCount = 5,
                                      .iconSize = kIcon};
        indicator.paint(p, QRectF(8, 56, kIcon, DockIndicator::kThickness), colors);
        if (const auto dots = cardWindowCountDots(true, false, 5, DockIconState::running, DockPosition::bottom,
                                                  DockCardState::running, colors))
            dots->paint(p, QPointF(32, 50));
        DockIconBadge{badgeCount, kIcon, 11, 1}.paint(p, QPointF(60, 2), ColorScheme::dark);
        p.end();
        benchmark::DoNotOptimize(tile.constBits());
    }
}
BENCHMARK(paintTileAdornments)->Args({0, 7})->Args({1, 7})->Args({0, 250})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
