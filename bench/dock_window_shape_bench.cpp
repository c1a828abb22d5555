// Reading what a dock window drew, as a screen without translucency needs it after each paint:
// the drawn region of a 1,600 x 200 pixel frame (a translucent rounded background, 45 rounded
// tiles, clear space above for the magnified ones), its translucent pixels made opaque.
#include "MeasuredRun.h"

#include "VaroMint_Pro/dock/window/DockWindowDrawnShape.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace varomint;

QImage dockFrame() {
    QImage frame(1600, 200, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF dock(20, 120, 1560, 72);
    p.setBrush(QColor(235, 235, 240, 180));
    p.drawRoundedRect(dock, 20, 20);
    for (int i = 0; i < 45; ++i) {
        p.setBrush(QColor(40 + i * 4, 120, 200 - i * 3, i % 3 == 0 ? 150 : 255));
        p.drawRoundedRect(QRectF(dock.left() + 12 + i * 34, dock.top() + 12, 30, 48), 8, 8);
    }
    return frame;
}

void BM_MakeDrawnOpaque(benchmark::State& state) {
    const QImage source = dockFrame();
    QImage frame = source.copy();
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(frame.bits(), source.constBits(), size_t(source.sizeInBytes()));
        state.ResumeTiming();
        benchmark::DoNotOptimize(makeDrawnOpaque(frame, frame.rect(), QColor(240, 240, 240)));
    }
}
BENCHMARK(BM_MakeDrawnOpaque)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return varomint::bench::runMeasured(argc, argv);
}
