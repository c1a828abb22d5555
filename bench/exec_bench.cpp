// Scheduling and running delayed work on the virtual executor (goal: 100,000 items < 100 ms).
#include "Platform/exec/Queue.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/exec/VirtualExecutor.h"

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono_literals;

void BM_VirtualDelayedItems(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        platform::VirtualClock clock;
        platform::VirtualExecutor exec(clock);
        int ran = 0;
        platform::Queue* targets[] = {&exec.main(), &exec.serial("bench.a"), &exec.global()};
        for (int i = 0; i < count; ++i) {
            // Spread over a second, with many items sharing a deadline.
            const auto delay = std::chrono::microseconds((i * 7919) % 1'000'000);
            targets[i % 3]->postAfter(delay, [&ran] { ++ran; });
        }
        exec.advance(1s);
        if (ran != count) state.SkipWithError("not every item ran");
        benchmark::DoNotOptimize(ran);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_VirtualDelayedItems)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
