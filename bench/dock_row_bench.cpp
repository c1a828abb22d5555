// The dock row: assembling it from the resolved lists and laying out every slot (goal for 40
// items: < 0.5 ms), and painting the whole dock, its background and the row of real tiles, in
// software at a Retina scale (goal for 40 items: < 8 ms), each at 10, 40 and 160 items to show
// how they grow.
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dock/icons/UtilityDockIcon.h"
#include "VaroMint_Pro/dock/view/row/DockRowGeometry.h"
#include "VaroMint_Pro/dock/view/row/DockRowPlan.h"
#include "VaroMint_Pro/dock/view/row/DockRowTileFactory.h"
#include "VaroMint_Pro/dock/view/row/DockRowView.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/DockBackgroundSurface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

namespace {

using namespace varomint;

DockSettings rowSettings() {
    DockSettings s;
    s.appearance.iconSize = 48;
    s.iconSpacing = 4;
    s.widgetGap = 8;
    s.iconRowOuterPadding = 4;
    s.showDockSeparators = true;
    s.appearance.enableMagnification = true;
    s.appearance.magnificationScale = 1.6;
    s.appearance.indicatorStyle = RunningAppIndicatorStyle::card;
    s.showSettingsIcon = true;
    s.showProfileButton = true;
    s.compactProfileButton = true;
    s.externalDropBehavior = DockExternalDropBehavior::injectIntoDock;
    return s;
}

// `items` pinned applications with a separator every eighth, and four running ones.
DockRowContent rowContent(qsizetype items) {
    DockRowContent c;
    for (qsizetype i = 0; i < items; ++i) {
        if (i > 0 && i % 8 == 0) c.pinned << DockIconModel(DockIconModel::Separator{QStringLiteral("s%1").arg(i)});
        DockAppState app;
        app.id = QStringLiteral("app%1").arg(i);
        app.bundleIdentifier = QStringLiteral("com.example.app%1").arg(i);
        c.pinned << DockIconModel(app);
    }
    for (int i = 0; i < 4; ++i)
        c.unpinned << DockAppState{.id = QStringLiteral("run%1").arg(i), .bundleIdentifier = QStringLiteral("r%1").arg(i)};
    c.hasLeadingContent = true;
    return c;
}

void layOutRow(benchmark::State& state) {
    const DockSettings settings = rowSettings();
    const DockRowContent content = rowContent(state.range(0));
    for (auto _ : state) {
        const DockRowPlan plan = DockRowPlan::assemble(settings, content);
        const DockRowGeometry geometry = DockRowGeometry::layOut(plan, true);
        benchmark::DoNotOptimize(geometry.size);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(layOutRow)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond)->Complexity();

// Real dock tiles drawn with a coloured square.
class Tiles : public DockRowTileFactory {
public:
    Tiles() { environment_.suppression = &suppression_; }
    QWidget* createTile(const DockRowSlot& slot, const DockRowPlan& plan, QWidget* parent) override {
        UtilityDockIcon::Fields f;
        f.id = slot.id;
        f.name = slot.id;
        f.appearance.iconSize = plan.iconSize;
        f.appearance.dockPosition = plan.edge;
        f.showsTooltip = false;
        f.state = slot.kind == DockRowSlot::Kind::runningApp ? DockIconState::running : DockIconState::idle;
        const QColor color = QColor::fromHsv(int(qHash(slot.id) % 360), 200, 230);
        auto icon = [color](QPainter& p, const QRectF& r, double radius) {
            QPainterPath path;
            path.addRoundedRect(r.adjusted(2, 2, -2, -2), radius, radius);
            p.fillPath(path, color);
        };
        return UtilityDockIcon::create(std::move(f), icon, {}, environment_, parent);
    }
    bool updateTile(QWidget*, const DockRowSlot&, const DockRowPlan&) override { return true; }

private:
    DockIconHoverSuppression suppression_;
    DockIconEnvironment environment_;
};

void paintRow(benchmark::State& state) {
    platform::test::SimScope sim;
    Tiles tiles;
    DockRowView row(tiles, {});
    row.setPlan(DockRowPlan::assemble(rowSettings(), rowContent(state.range(0))));
    row.resize(row.sizeHint());
    QImage image(row.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    const QMarginsF m = row.overflowMargins();
    const QRectF background = QRectF(QPointF(m.left(), m.top()), row.geometry().size).adjusted(-5, -5, 5, 5);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paintDockBackground(p, background, 14, DockBackgroundConfiguration{}, DockBackgroundSurface::dock,
                                ColorScheme::dark);
        }
        row.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(paintRow)->Arg(10)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
