// One magnified frame of the dock painted in software (goal for 40 icons < 6 ms), and its growth
// at 10, 40 and 160 icons: tiles in magnification containers over a stretching band, the pointer
// moving a little each frame, the window rendered into an image.
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/motion/magnification/ElasticStretchLayerHost.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using namespace varomint;
using namespace std::chrono_literals;

constexpr double kIcon = 48;
constexpr double kPitch = 52;
constexpr int kRoom = 220;

// An application icon: a picture drawn to the tile's size, as icon views do.
class PictureIcon : public QWidget {
public:
    explicit PictureIcon(const QPixmap& picture) : picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_);
    }

private:
    QPixmap picture_;
};

class Band : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(255, 255, 255, 60));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(rect()), 16, 16);
    }
};

QPixmap iconPicture(int index) {
    QPixmap picture(144, 144);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv((index * 37) % 360, 170, 230));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, 136, 136), 30, 30);
    return picture;
}

struct Dock {
    platform::test::SimScope sim;
    MagnificationCoordinator coordinator;
    QWidget window;
    std::vector<MagnificationContainer*> tiles;
    QImage target;

    explicit Dock(int count) {
        coordinator.configure({.iconSize = kIcon, .enabled = true, .maxScale = 2, .effectDistance = 150,
                               .dockPosition = DockPosition::bottom, .style = MagnificationStyle::scale});
        const int length = int(count * kPitch - 4);
        window.resize(length + 2 * kRoom, int(kIcon * 3));
        auto* band = new ElasticStretchLayerHost(&coordinator, DockPosition::bottom, true, std::nullopt, new Band,
                                                 &window);
        band->setGeometry(kRoom - 8, window.height() - 64, length + 16, 64);
        for (int i = 0; i < count; ++i) {
            MagnificationContainer::Config c;
            c.id = QString::number(i);
            c.iconSize = kIcon;
            c.coordinator = &coordinator;
            c.contentsScaleBoost = 2;
            c.magnificationSpace = &window;
            auto* tile = new MagnificationContainer(c, new PictureIcon(iconPicture(i)), &window);
            tile->setGeometry(int(kRoom + i * kPitch), window.height() - 56, int(kIcon), int(kIcon));
            tiles.push_back(tile);
        }
        coordinator.updateViewportFrame(QRectF(kRoom, window.height() - 56, length, kIcon), std::nullopt);
        window.show();
        target = QImage(window.size(), QImage::Format_ARGB32_Premultiplied);
        coordinator.updateContentPosition(kRoom + length / 2.0);
        sim.exec().advance(1s);
        paint();  // every picture rendered once
    }

    // One painter for the whole window, as the window's backing store paints it.
    void paint() {
        target.fill(QColor(38, 44, 58));
        QPainter p(&target);
        window.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // The pointer moves by a few points, one display frame passes.
    void nextFrame(int frame) {
        coordinator.updateContentPosition(kRoom + (tiles.size() * kPitch) / 2.0 + (frame % 2 ? 6 : -6));
        sim.exec().advance(16'666'667ns);
    }
};

// The tiles move: their pictures are drawn through the new transforms.
void BM_MagnifiedFramePaint(benchmark::State& state) {
    Dock dock(int(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dock.nextFrame(++frame);
        state.ResumeTiming();
        dock.paint();
        benchmark::DoNotOptimize(dock.target.constBits());
    }
    state.SetLabel(std::to_string(state.range(0)) + " icons");
}
BENCHMARK(BM_MagnifiedFramePaint)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

// The worst frame: every tile's content asks to be drawn again as well, at the boosted density.
void BM_MagnifiedFrameRedrawingContent(benchmark::State& state) {
    Dock dock(int(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dock.nextFrame(++frame);
        for (MagnificationContainer* tile : dock.tiles) tile->layerHost()->invalidateContentPicture();
        state.ResumeTiming();
        dock.paint();
        benchmark::DoNotOptimize(dock.target.constBits());
    }
    state.SetLabel(std::to_string(state.range(0)) + " icons");
}
BENCHMARK(BM_MagnifiedFrameRedrawingContent)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
