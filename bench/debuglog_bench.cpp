// The cost of a debugLog() call while logging is off: the goal is under 20 ns per call.
#include "VaroMint_Pro/core/DebugLog.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

void disabledLiteralTag(benchmark::State& state) {
    for (auto _ : state) varomint::debugLog(u"[Switcher] cycle", u"index=3 count=7");
}
BENCHMARK(disabledLiteralTag);

void disabledUtf8LiteralTag(benchmark::State& state) {
    for (auto _ : state) varomint::debugLog("[Switcher] cycle", "index=3 count=7");
}
BENCHMARK(disabledUtf8LiteralTag);

void disabledStringTag(benchmark::State& state) {
    const QString tag = QStringLiteral("[Panel] hide");
    for (auto _ : state) {
        benchmark::DoNotOptimize(tag);
        varomint::debugLog(tag);
    }
}
BENCHMARK(disabledStringTag);

}  // namespace

BENCHMARK_MAIN();
