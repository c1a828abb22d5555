// Parsing the synced lyrics of one track: a 5,000-line LRC text with metadata tags, blank
// lines, CR LF line ends and lines out of order. Goal: under 5 ms per parse.
#include "VaroMint_Pro/nowplaying/lyrics/LyricLine.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

QString sampleText(int lineCount) {
    QString text = QStringLiteral("[ar:Some Artist]\r\n[ti:Some Title]\r\n[length: 03:25]\r\n");
    for (int i = 0; i < lineCount; ++i) {
        // Every tenth line is a stamp without words; every seventh jumps back in time.
        const int at = i % 7 == 6 ? i * 700 - 2500 : i * 700;
        const QString stamp = QStringLiteral("[%1:%2.%3]")
                                  .arg(at / 60000, 2, 10, QChar(u'0'))
                                  .arg(at / 1000 % 60, 2, 10, QChar(u'0'))
                                  .arg(at / 10 % 100, 2, 10, QChar(u'0'));
        text += i % 10 == 9 ? stamp : stamp + QStringLiteral("  Line number %1 of the song, sung along  ").arg(i);
        text += QStringLiteral("\r\n");
    }
    return text;
}

void parseFiveThousandLines(benchmark::State& state) {
    const QString text = sampleText(5000);
    for (auto _ : state) {
        auto lines = varomint::parseLRC(text);
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel("goal < 5 ms");
}
BENCHMARK(parseFiveThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
