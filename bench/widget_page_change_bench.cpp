// A widget stack changing pages: each display frame of the fade from one widget to the next,
// painted in software as the window's backing store paints it (goal < 4 ms a frame), for a
// single, double and triple stack with plug-in content on both pages.
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/WidgetStackSettings.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/widgets/sdk/WidgetProvider.h"
#include "VaroMint_Pro/widgets/stack/WidgetPageAnimator.h"
#include "VaroMint_Pro/widgets/stack/WidgetStackView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace varomint;
using namespace std::chrono_literals;

// Plug-in content that draws a gradient card with text, as a typical widget does.
class Drawn : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(80, 140, 220));
        g.setColorAt(1, QColor(160, 90, 200));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("21°  Partly cloudy"));
    }
};

class Provider : public WidgetProvider {
public:
    explicit Provider(QString id) : id_(std::move(id)) {}
    QString widgetId() const override { return id_; }
    QString name() const override { return id_; }
    QString iconSymbol() const override { return QStringLiteral("star"); }
    QList<WidgetOrientation> supportedOrientations() const override {
        return {WidgetOrientation::horizontal, WidgetOrientation::vertical};
    }
    QWidget* makeContentView(bool, QSizeF, QWidget* parent) override { return new Drawn(parent); }
    QList<WidgetSetting> settings() const override { return {}; }
    void performClick() override {}
    QWidget* makePanelView(std::function<void()>, QWidget*) override { return nullptr; }

private:
    QString id_;
};

struct Tile {
    platform::test::SimScope sim;
    WidgetMarketplace marketplace{Defaults::standard()};
    WidgetStackConfig stack;
    std::unique_ptr<WidgetStackView> view;
    QImage target;

    explicit Tile(WidgetStackSlotSize size) {
        for (const char* id : {"com.example.a", "com.example.b"}) {
            marketplace.registerWidget(id, std::make_shared<Provider>(id), nullptr);
            stack.widgetInstances.append(WidgetInstance{.id = id, .typeId = id});
        }
        marketplace.setBundleMaxSlotSpan("com.example.a", 3);
        marketplace.setBundleMaxSlotSpan("com.example.b", 3);
        stack.id = QStringLiteral("bench");
        stack.slotSize = size;
        WidgetStackTileFields f;
        f.stack = stack;
        f.iconSize = 64;
        f.settings = WidgetStackSettings::current();
        f.settings.pageIndicatorStyle = WidgetStackPageIndicatorStyle::dots;
        WidgetStackView::Services services;
        services.binding = {.get = [this] { return stack; }, .set = [this](const WidgetStackConfig& c) { stack = c; }};
        view = std::make_unique<WidgetStackView>(f, std::move(services), marketplace);
        view->resize(view->sizeHint());
        view->show();
        sim.exec().runUntilIdle();
        target = QImage(view->size(), QImage::Format_ARGB32_Premultiplied);
        paint();
    }
    void paint() {
        target.fill(QColor(38, 44, 58));
        QPainter p(&target);
        view->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
};

// One frame of a running page change; a new change starts whenever the last one settled.
void BM_PageChangeFramePaint(benchmark::State& state) {
    Tile tile(WidgetStackSlotSize(state.range(0)));
    qint64 next = 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (!tile.view->pageAnimator()->isTransitioning()) {
            tile.view->setActiveIndex(next, true);
            next = 1 - next;
        }
        tile.sim.exec().advance(16'666'667ns);
        state.ResumeTiming();
        tile.paint();
        benchmark::DoNotOptimize(tile.target.constBits());
    }
    state.SetLabel(std::to_string(state.range(0) + 1) + " slots");
}
BENCHMARK(BM_PageChangeFramePaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
