// One frame of the weather scene drawn in software at its largest, 160 × 160 pixels (80 points
// at scale 2), for every sky, with a fixed particle set and the frame times a loop passes.
// Goal: under 2 ms per frame.
#include "VaroMint_Pro/weather/scene/WeatherSource.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

using varomint::WeatherCategory;

void drawOneFrame(benchmark::State& state) {
    const auto category = varomint::allWeatherCategories()[std::size_t(state.range(0))];
    QRandomGenerator random(42);
    const varomint::WeatherSource source(category, varomint::WeatherParticles::generate(random));
    const int count = varomint::loopedSceneFrameCount(source);
    QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2, 2);
        source.drawFrame(painter, 80, 80, varomint::kLoopedSceneFirstFrameTime + double(i) / source.fps(),
                         double(i) / count);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        i = (i + 1) % count;
    }
    state.SetLabel(std::string(varomint::weatherCategoryName(category)) + ", goal < 2 ms");
}
BENCHMARK(drawOneFrame)->DenseRange(0, int(varomint::kWeatherCategoryCount) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
