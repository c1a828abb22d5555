// Painting a preview panel of 12 windows in software: the whole panel view rendered into an
// image, as a frame of the panel costs when nothing is cached (goal < 8 ms).
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimPlatform.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/previews/VaroMintService.h"
#include "VaroMint_Pro/previews/capture/PreviewCaptureScheduler.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr qint32 kPid = 4100;

// The captures the dock owner asks for when its cards come on screen, done before drawing.
void capturePreviews(varomint::VaroMintService& service, QList<varomint::WindowPreview>& previews,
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

QByteArray twelveWindows() {
    QJsonArray windows;
    QJsonArray order;
    for (int i = 0; i < 12; ++i) {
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

void BM_PaintTwelveWindowPanel(benchmark::State& state, varomint::WindowPreviewPanelLayout layout) {
    auto scenario = platform::sim::Scenario::parse(twelveWindows());
    if (!scenario) qFatal("scenario: %s", qPrintable(scenario.error()));
    auto sim = platform::sim::makeSimPlatform(*scenario);
    if (!sim) qFatal("no simulated desktop: %s", qPrintable(sim.error()));
    platform::VirtualExecutor* executor = sim->virtualExecutor;
    std::unique_ptr<platform::Platform> previous = platform::Platform::install(std::move(sim->platform));
    {
        varomint::VaroMintService service;
        service.startTracking();
        executor->advance(3s);
        executor->runUntilIdle();
        varomint::WindowPreviewPanelInputs inputs;
        inputs.varoMintService = &service;
        inputs.appName = QStringLiteral("Notes");
        inputs.layout = layout;
        inputs.configuration = varomint::PreviewConfiguration::resolve(varomint::PreviewContext::dockPreview);
        inputs.configuration.showsAppHeader = true;
        inputs.configuration.compactThreshold = 0;
        QList<varomint::WindowPreview> previews =
            service.buildPreviews(platform::Platform::current().workspace().runningApplication(kPid));
        capturePreviews(service, previews, *executor);
        inputs.sourcePreviews = previews;
        varomint::WindowPreviewPanelContent panel(inputs, {});
        varomint::WindowPreviewPanelContentView view(panel);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.show();
        executor->advance(1s);
        executor->runUntilIdle();
        view.adjustSize();
        QImage image(view.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        for (auto _ : state) {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            view.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.end();
            benchmark::DoNotOptimize(image.constBits());
        }
        state.counters["previews"] = double(inputs.sourcePreviews->size());
        state.counters["width"] = view.width();
        state.counters["height"] = view.height();
        view.hide();
    }
    quellarix::Quellarix::resetSharedForTesting();
    platform::Platform::install(std::move(previous));
}
BENCHMARK_CAPTURE(BM_PaintTwelveWindowPanel, flow, varomint::WindowPreviewPanelLayout::strip)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintTwelveWindowPanel, grid, varomint::WindowPreviewPanelLayout::grid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
