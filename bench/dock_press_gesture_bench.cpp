#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/interaction/DockLongPressModifier.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace std::chrono_literals;

// A press from its first pointer report to the decision at release (tap, long press or drag),
// with the long-press wait armed, a restart by an early move and jitter reports in between.
static void BM_PressToGestureDecision(benchmark::State& state) {
    platform::test::SimScope sim;
    int taps = 0;
    varomint::DockLongPressModifier press(0.3, [&] { ++taps; }, [] {}, [](bool) {});
    for (auto _ : state) {
        press.changed({0, 0});
        press.changed({1, 1});
        press.changed({3, 0});
        press.changed({4, 1});
        press.ended();
        sim.exec().advance(0ms);  // the deferred reset of a previous long press, if any
    }
    benchmark::DoNotOptimize(taps);
}
BENCHMARK(BM_PressToGestureDecision)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
