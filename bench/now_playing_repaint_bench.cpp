// The now-playing tile following a metadata change: the service announces a new track with a
// new cover and the tile, in each of its layouts, is brought up to date and painted once in
// software as the window's backing store paints it (goal < 16 ms, one display frame).
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/nowplaying/MediaServiceProtocol.h"
#include "VaroMint_Pro/nowplaying/tile/NowPlayingWidgetContent.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace varomint;
using namespace std::chrono_literals;

// A service whose track the benchmark replaces.
class Service : public MediaServiceProtocol {
public:
    const MediaInfo& currentMedia() const override { return media; }
    double elapsedTime() const override { return 0; }
    bool isActive() const override { return true; }
    void activate() override {}
    void togglePlayPause() override {}
    void nextTrack() override {}
    void previousTrack() override {}
    void seek(double) override {}
    void skip(double) override {}
    void clearMediaSource() override {}
    double interpolatedElapsedTime() const override { return 0; }
    void focusMediaPlayback(const QString&) override {}

    void publish(MediaInfo next) {
        media = std::move(next);
        emit currentMediaChanged();
    }

    MediaInfo media;
};

std::shared_ptr<const QImage> cover(int hue) {
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv(hue % 360, 180, 200));
    return std::make_shared<const QImage>(std::move(image));
}

MediaInfo track(int n) {
    MediaInfo m;
    m.title = QStringLiteral("Track number %1 of a long evening playlist").arg(n);
    m.artist = QStringLiteral("Artist %1").arg(n);
    m.appBundleIdentifier = QStringLiteral("org.example.player");
    m.playbackRate = 1;
    m.artwork = cover(n * 37);
    return m;
}

void BM_MetadataChangeRepaint(benchmark::State& state) {
    platform::test::SimScope sim;
    Service service;
    service.media = track(0);
    const bool vertical = state.range(0) == 2;
    const QSizeF size = state.range(0) == 0 ? QSizeF(64, 64) : vertical ? QSizeF(64, 150) : QSizeF(150, 64);
    NowPlayingWidgetContent tile(size, vertical, &service, QString(), false);
    tile.show();
    QImage target(tile.size() * 2, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    int n = 1;
    for (auto _ : state) {
        service.publish(track(n++));
        target.fill(QColor(38, 44, 58));
        QPainter p(&target);
        tile.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        benchmark::DoNotOptimize(target.constBits());
        state.PauseTiming();
        sim.exec().advance(400ms);  // the fade settles before the next track
        state.ResumeTiming();
    }
    state.SetLabel(state.range(0) == 0 ? "square" : vertical ? "tall" : "wide");
}
BENCHMARK(BM_MetadataChangeRepaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
