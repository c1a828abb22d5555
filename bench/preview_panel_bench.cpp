// Painting a preview panel in software, the whole panel view rendered into an image: a frame of
// a panel already on screen (goal < 8 ms at 12 windows), and the first frame of a new panel with
// nothing drawn before, its view built and every cache empty (goal < 50 ms at 12 windows). Both
// at 4, 12 and 48 windows to show how they grow.
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "tests/support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr qint32 kPid = 4100;

// The captures the dock owner asks for when its cards come on screen, done before drawing.
void capturePreviews(varomint::PreviewService& service, QList<varomint::WindowPreview>& previews,
                     platform::VirtualExecutor& executor) {
    QList<quint32> ids;
    for (const varomint::WindowPreview& preview : previews)
        if (preview.windowId >= 0) ids.append(quint32(preview.windowId));
    QHash<quint32, QImage> captured;
    service.captureScheduler().scheduleCapture(ids, [&captured](quint32 id, const QImage& image) { captured.insert(id, image); });
    executor.advance(std::chrono::seconds(2));
    executor.runUntilIdle();
    for (varomint::WindowPreview& preview : previews)
        if (captured.contains(quint32(preview.windowId))) preview.image = captured.value(quint32(preview.windowId));
}

QByteArray scenarioWith(int count) {
    QJsonArray windows;
    QJsonArray order;
    for (int i = 0; i < count; ++i) {
        const int id = 5000 + i;
        windows.append(QJsonObject{{"id", id}, {"title", QStringLiteral("Document %1 — a long enough title").arg(i + 1)},
                                   {"frame", QJsonArray{60 + 20 * i, 40 + 10 * i, 1000, 640}},
                                   {"subrole", "AXStandardWindow"}, {"spaces", QJsonArray{1}},
                                   {"content", QJsonObject{{"color", QStringLiteral("#%1").arg(0x305080 + i * 0x0a0a00, 6, 16, QLatin1Char('0'))}}}});
        order.append(id);
    }
    return QJsonDocument(QJsonObject{
        {"format", "varomint-sim-scenario/1"},
        {"name", "preview-bench"},
        {"self", QJsonObject{{"pid", 777}, {"bundleIdentifier", "com.varomintpro.VaroMintPro"}}},
        {"displays", QJsonArray{QJsonObject{{"id", 1}, {"bounds", QJsonArray{0, 0, 1920, 1200}}, {"scale", 1}, {"main", true}}}},
        {"spaces", QJsonArray{QJsonObject{{"display", 1}, {"current", 1}, {"spaces", QJsonArray{QJsonObject{{"id", 1}, {"type", 0}}}}}}},
        {"frontmost", kPid},
        {"windowOrder", order},
        {"permissions", QJsonObject{{"accessibility", true}, {"screenRecording", true}}},
        {"applications", QJsonArray{QJsonObject{{"pid", kPid}, {"bundleIdentifier", "com.example.notes"}, {"name", "Notes"},
                                                {"policy", "regular"}, {"windows", windows}}}},
    }).toJson();
}

// One application's windows on the simulated desktop, tracked and captured, and the panel model
// showing them in `layout`.
class Desk {
public:
    Desk(int windows, varomint::WindowPreviewPanelLayout layout) {
        auto scenario = platform::sim::Scenario::parse(scenarioWith(windows));
        if (!scenario) qFatal("scenario: %s", qPrintable(scenario.error()));
        auto sim = platform::sim::makeSimPlatform(*scenario);
        if (!sim) qFatal("no simulated desktop: %s", qPrintable(sim.error()));
        executor_ = sim->virtualExecutor;
        previous_ = platform::Platform::install(std::move(sim->platform));
        service_ = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
        service_->startTracking();
        settle(3s);
        varomint::WindowPreviewPanelInputs inputs;
        inputs.varoMintService = service_.get();
        inputs.appName = QStringLiteral("Notes");
        inputs.layout = layout;
        inputs.configuration = varomint::PreviewConfiguration::resolve(varomint::PreviewContext::dockPreview);
        inputs.configuration.showsAppHeader = true;
        inputs.configuration.compactThreshold = 0;
        QList<varomint::WindowPreview> previews =
            service_->buildPreviews(platform::Platform::current().workspace().runningApplication(kPid));
        capturePreviews(*service_, previews, *executor_);
        inputs.sourcePreviews = previews;
        panel_ = std::make_unique<varomint::WindowPreviewPanelContent>(inputs, varomint::WindowPreviewPanelCallbacks{});
    }
    ~Desk() {
        panel_.reset();
        service_.reset();
        windowLibrary.reset();
        platform::Platform::install(std::move(previous_));
    }

    varomint::WindowPreviewPanelContent& panel() { return *panel_; }
    void settle(std::chrono::milliseconds time) {
        executor_->advance(time);
        executor_->runUntilIdle();
    }

private:
    platform::VirtualExecutor* executor_ = nullptr;
    std::unique_ptr<platform::Platform> previous_;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service_;
    std::unique_ptr<varomint::WindowPreviewPanelContent> panel_;
};

// The view of the panel as it comes on screen.
std::unique_ptr<varomint::WindowPreviewPanelContentView> showView(Desk& desk) {
    auto view = std::make_unique<varomint::WindowPreviewPanelContentView>(desk.panel());
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->show();
    view->adjustSize();
    return view;
}

void paint(QWidget& view, QImage& image) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

void count(benchmark::State& state, Desk& desk, const QWidget& view) {
    state.counters["previews"] = double(desk.panel().visiblePreviews().size());
    state.counters["width"] = view.width();
    state.counters["height"] = view.height();
}

void BM_PaintPanel(benchmark::State& state, varomint::WindowPreviewPanelLayout layout) {
    {
        Desk desk(int(state.range(0)), layout);
        std::unique_ptr<varomint::WindowPreviewPanelContentView> view = showView(desk);
        desk.settle(1s);
        QImage image(view->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        paint(*view, image);  // what a panel on screen has drawn before
        for (auto _ : state) paint(*view, image);
        count(state, desk, *view);
    }
    QPixmapCache::clear();
}
BENCHMARK_CAPTURE(BM_PaintPanel, flow, varomint::WindowPreviewPanelLayout::strip)
    ->Arg(4)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintPanel, grid, varomint::WindowPreviewPanelLayout::grid)
    ->Arg(4)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);

void BM_FirstPaintOfNewPanel(benchmark::State& state, varomint::WindowPreviewPanelLayout layout) {
    {
        Desk desk(int(state.range(0)), layout);
        QImage image;
        for (auto _ : state) {
            state.PauseTiming();
            QPixmapCache::clear();
            state.ResumeTiming();
            std::unique_ptr<varomint::WindowPreviewPanelContentView> view = showView(desk);
            if (image.size() != view->size())
                image = QImage(view->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            paint(*view, image);
            state.PauseTiming();
            count(state, desk, *view);
            view.reset();
            state.ResumeTiming();
        }
    }
    QPixmapCache::clear();
}
BENCHMARK_CAPTURE(BM_FirstPaintOfNewPanel, flow, varomint::WindowPreviewPanelLayout::strip)
    ->Arg(4)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPaintOfNewPanel, grid, varomint::WindowPreviewPanelLayout::grid)
    ->Arg(4)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
