// One frame of the auto-hide slide of a 1,920-point dock window (goal < 4 ms): the slide's frame
// on the platform's main queue (spring progress, offset from the frame store, the content moved)
// and the window redrawn in software.
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimator.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideModifier.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/DockBackgroundSurface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct SimDesktop {
    SimDesktop() {
        auto built = platform::sim::makeSimPlatform(platform::sim::SimPlatform::Options{});
        if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
        executor = built->virtualExecutor;
        previous = platform::Platform::install(std::move(built->platform));
    }
    platform::VirtualExecutor* executor = nullptr;
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }
    std::unique_ptr<platform::Platform> previous;
};

// Stands in for the dock content: its background and a row of 20 icon tiles.
class DockContent : public QWidget {
public:
    explicit DockContent(QWidget* parent) : QWidget(parent), configuration_(varomint::DockBackgroundConfiguration::current()) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        varomint::paintDockBackground(p, QRectF(rect()), 14, configuration_, varomint::DockBackgroundSurface::dock,
                                      varomint::ColorScheme::dark);
        for (int i = 0; i < 20; ++i) {
            p.setBrush(QColor::fromHsv(i * 18, 160, 220));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(12 + i * 56, 6, 48, 48), 11, 11);
        }
    }

private:
    varomint::DockBackgroundConfiguration configuration_;
};

void BM_AutoHideSlideFrame1920(benchmark::State& state) {
    SimDesktop desktop;
    QWidget window;
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.resize(1920, 130);
    auto* content = new DockContent(&window);
    const QRect home(400, 66, 1132, 60);
    content->setGeometry(home);
    varomint::DockFrameStore store;
    varomint::AutoHideSlideModifier modifier;
    store.update(QRectF(home));
    modifier.frameChanged(store.frame());
    varomint::AutoHideSlideModifier::Inputs in{.isVisible = false, .shouldAutoHide = true,
                                                .autoHideAnimationDuration = 0.25, .dockPosition = varomint::DockPosition::bottom,
                                                .edgePadding = 4, .iconSize = 48, .dockFrame = store.frame()};
    const auto animation = modifier.animationForChange(in);
    if (!animation) {
        state.SkipWithError("the slide does not animate");
        return;
    }
    varomint::AutoHideSlideAnimator animator(platform::Platform::current(),
                                             [&](QPointF offset) { content->move(home.topLeft() + offset.toPoint()); });
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    bool hidden = false;
    for (auto _ : state) {
        if (!animator.isRunning()) {
            // The slide ended: run the other way, as a hide followed by a show.
            hidden = !hidden;
            in.isVisible = !hidden;
            in.dockFrame = store.latest();
            animator.moveTo(modifier.offset(in), animation);
        }
        desktop.executor->advance(varomint::Animation::kFrameInterval);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        window.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_AutoHideSlideFrame1920)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
