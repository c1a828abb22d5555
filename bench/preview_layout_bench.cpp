// Laying out preview cards: measuring every card, breaking them into rows and reporting the
// cards' centres, for 10, 50 and 200 cards (goal for 50: under 1 ms); and placing the cards of
// a shown arrangement again after a change.
#include "Platform/core/Platform.h"
#include "Platform/sim/SimPlatform.h"
#include "VaroMint_Pro/previews/PreviewConfiguration.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowLayout.h"
#include "VaroMint_Pro/previews/layout/PreviewFlowRows.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct SimDesktop {
    SimDesktop() {
        auto built = platform::sim::makeSimPlatform({.scenario = QStringLiteral("two-displays")});
        if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
        previous = platform::Platform::install(std::move(built->platform));
    }
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }

    std::unique_ptr<platform::Platform> previous;
};

// The dock's previews as the settings give them, with titled windows of different shapes.
varomint::WindowPreviewPanelInputs inputs(int count) {
    varomint::WindowPreviewPanelInputs inputs;
    inputs.configuration = varomint::PreviewConfiguration::resolve(varomint::PreviewContext::dockPreview);
    inputs.configuration.dynamicImageSizing = true;
    inputs.configuration.showTitle = true;
    inputs.configuration.gridScrollDirection = varomint::PreviewPanelScrollDirection::vertical;
    inputs.layout = varomint::WindowPreviewPanelLayout::grid;
    QList<varomint::WindowPreview> previews;
    for (int i = 0; i < count; ++i) {
        varomint::WindowPreview preview;
        preview.windowId = 1000 + i;
        preview.id = varomint::WindowPreview::makeID(QStringLiteral("com.example.app"), preview.windowId);
        preview.appName = QStringLiteral("Example");
        preview.title = QStringLiteral("Document %1").arg(i);
        preview.image = QImage(i % 3 == 0 ? 1600 : 1200, i % 2 == 0 ? 900 : 1000, QImage::Format_ARGB32_Premultiplied);
        previews.append(preview);
    }
    inputs.sourcePreviews = previews;
    return inputs;
}

void BM_FlowLayout(benchmark::State& state) {
    SimDesktop desktop;
    const varomint::WindowPreviewPanelContent panel(inputs(int(state.range(0))), {});
    for (auto _ : state) {
        const QList<varomint::WindowPreview> previews = panel.visiblePreviews();
        const varomint::PreviewFlowLayout layout = varomint::computeFlowLayout(panel, previews);
        benchmark::DoNotOptimize(varomint::flowRowLayoutItems(panel, previews, layout.rows));
    }
}
BENCHMARK(BM_FlowLayout)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The rows of a shown arrangement placed again (the cards are kept), report included.
void BM_FlowRowsRelayout(benchmark::State& state) {
    SimDesktop desktop;
    varomint::WindowPreviewPanelContent panel(inputs(int(state.range(0))), {});
    varomint::PreviewFlowRows rows(panel);
    rows.setCardFactory([](int, QWidget* parent) { return new QWidget(parent); });
    const QList<varomint::WindowPreview> previews = panel.visiblePreviews();
    const varomint::PreviewFlowLayout layout = varomint::computeFlowLayout(panel, previews);
    rows.setRows(previews, layout.rows);
    for (auto _ : state) {
        const varomint::PreviewFlowLayout again = varomint::computeFlowLayout(panel, panel.visiblePreviews());
        rows.setRows(previews, again.rows);
    }
}
BENCHMARK(BM_FlowRowsRelayout)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
