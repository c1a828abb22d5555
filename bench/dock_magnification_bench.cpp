// Dock magnification: one step for 40 icons from a pointer move to the tiles' render copies
// (goal: < 0.2 ms), the growth budget at 10, 40 and 160 icons, and a pointer sweep at 120 events
// per second counted against the display frames (goal: at most one repaint per frame).
#include "Platform/exec/Clock.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/GrowthBudget.h"
#include "VaroMint_Pro/dock/motion/magnification/HoverSpans.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationTransforms.h"
#include "VaroMint_Pro/dock/motion/magnification/MainQueueFrameClock.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace varomint;
using namespace std::chrono_literals;

constexpr double kPitch = 56;

// A bottom dock of `count` icons, each tile keeping its render copies.
struct Row {
    platform::test::SimScope sim;
    MagnificationCoordinator m;
    std::vector<std::unique_ptr<MagnificationTransforms>> tiles;

    explicit Row(int count) {
        m.configure({.iconSize = 48, .enabled = true, .maxScale = 1.6, .effectDistance = 150,
                     .dockPosition = DockPosition::bottom, .style = MagnificationStyle::scale});
        for (int i = 0; i < count; ++i) {
            auto tile = std::make_unique<MagnificationTransforms>();
            IconSlot s;
            s.id = QString::number(i);
            s.ownerID = QUuid::createUuid();
            s.centerAxis = 24 + kPitch * i;
            MagnificationTransforms* t = tile.get();
            s.onUpdate = [t](double scale, double nudge, double tilt, bool nearest) {
                t->receiveUpdate(scale, nudge, tilt, nearest, nullptr);
            };
            s.onBounceUpdate = [t](double offset, double rotation) { t->updateBounce(offset, rotation); };
            s.onEaseToRest = [t] { t->easeToRest(); };
            m.registerSlot(std::move(s));
            tiles.push_back(std::move(tile));
        }
        m.updateViewportFrame({0, 0, kPitch * count - 8, 100}, std::nullopt);
    }
};

void BM_MagnificationStep(benchmark::State& state) {
    Row row(int(state.range(0)));
    const double middle = 24 + kPitch * double(state.range(0)) / 2;
    row.m.handlePointerMoved(false, {middle, 90});
    double x = middle;
    double step = 3;
    for (auto _ : state) {
        x += step;
        if (std::abs(x - middle) > 120) step = -step;
        row.m.markHoverSpansDirty();
        row.m.handlePointerMoved(false, {x, 90});
        row.m.displayLinkFired();
        benchmark::DoNotOptimize(row.tiles.front()->renderNudge());
    }
}
BENCHMARK(BM_MagnificationStep)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_GrowthBudget(benchmark::State& state) {
    const int count = int(state.range(0));
    std::vector<IconSlot> row;
    for (int i = 0; i < count; ++i) {
        IconSlot s;
        s.id = QString::number(i);
        s.centerAxis = 24 + kPitch * i;
        s.halfWidth = i % 7 == 3 ? 48 : 0;  // a widget now and then
        row.push_back(s);
    }
    const MagnificationLayout layout{row, 48, 1.6, 150, MagnificationStyle::scale, std::nullopt, std::nullopt};
    HoverSpans::Inputs in{row, 48, 150, {SlotRegion::content}, AxisSpan{0, kPitch * count}, {}, {}, AxisSpan{0, kPitch * count}};
    const std::vector<MergedHoverSpan> spans = HoverSpans::build(in);
    double x = kPitch * count / 2.0;
    for (auto _ : state) {
        x += 1.5;
        if (x > kPitch * count) x = 0;
        benchmark::DoNotOptimize(GrowthBudget{layout, spans}.growthRatio(x));
    }
}
BENCHMARK(BM_GrowthBudget)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

// One second of virtual time; the counters are repaints per display frame.
void BM_SweepRepaintsPerFrame(benchmark::State& state) {
    double worstPerFrame = 0;
    double advancedPerFrame = 0;
    for (auto _ : state) {
        Row row(40);
        // Display intervals counted by the frame clock itself.
        long frame = 0;
        row.m.setFrameClockFactory([&frame](const QString&, std::function<void()> tick) -> std::unique_ptr<FrameClock> {
            return std::make_unique<MainQueueFrameClock>([&frame, tick] {
                ++frame;
                tick();
            });
        });
        std::vector<std::map<long, int>> perFrame(row.tiles.size());
        for (size_t i = 0; i < row.tiles.size(); ++i) {
            QObject::connect(row.tiles[i].get(), &MagnificationTransforms::changed, [&, i] { ++perFrame[i][frame]; });
        }
        int advanced = 0;
        row.m.setOnTransformsAdvanced([&] { ++advanced; });
        for (int e = 0; e < 120; ++e) {
            row.m.handlePointerMoved(false, {4 + e * 18.0, 90});
            row.sim.exec().advance(8'333'333ns);
        }
        int worst = 0;
        for (const auto& tile : perFrame)
            for (const auto& [index, count] : tile) worst = std::max(worst, count);
        worstPerFrame = worst;
        advancedPerFrame = advanced / 60.0;
    }
    state.counters["tileRepaintsPerFrameMax"] = worstPerFrame;
    state.counters["framesWithMovesPerFrame"] = advancedPerFrame;
}
BENCHMARK(BM_SweepRepaintsPerFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
