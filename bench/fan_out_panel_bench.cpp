// The fan-out arc stack at its largest (nine folder items and the open-folder slot, labels on):
// building it and drawing its first frame (goal < 16 ms), and the closed-form layout alone.
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimPlatform.h"
#include "VaroMint_Pro/folders/fanout/FanOutArcGeometry.h"
#include "VaroMint_Pro/folders/fanout/FanOutArcStack.h"
#include "VaroMint_Pro/folders/fanout/FanOutIconButton.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSlots = 10;

struct SimDesktop {
    SimDesktop() {
        auto built = platform::sim::makeSimPlatform();
        if (!built) qFatal("no simulated desktop: %s", qPrintable(built.error()));
        executor = built->virtualExecutor;
        previous = platform::Platform::install(std::move(built->platform));
    }
    ~SimDesktop() { platform::Platform::install(std::move(previous)); }

    platform::VirtualExecutor* executor = nullptr;
    std::unique_ptr<platform::Platform> previous;
};

struct Slot {
    QString id;
    QString name;
};

// A plain coloured square standing in for a rendered file icon.
class IconSquare : public QWidget {
public:
    explicit IconSquare(QColor colour) : colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(colour_);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(rect()), width() * 0.2237, width() * 0.2237);
    }

private:
    QColor colour_;
};

std::unique_ptr<varomint::FanOutArcStack> makeStack() {
    using varomint::FanOutArcStack;
    std::vector<Slot> slotList;
    for (int i = 0; i < kSlots - 1; ++i)
        slotList.push_back({QStringLiteral("item-%1").arg(i), QStringLiteral("Quarterly report %1.pdf").arg(i)});
    slotList.push_back({QStringLiteral("open-folder"), QStringLiteral("Open in Files")});
    return std::make_unique<FanOutArcStack>(
        varomint::DockPosition::bottom, 40, std::move(slotList),
        FanOutArcStack::LabelProvider<Slot>([](const Slot& slot) { return slot.name; }),
        FanOutArcStack::ContentBuilder<Slot>([](const Slot& slot, FanOutArcStack::HoverCallback hover) {
            return std::make_unique<varomint::FanOutIconButton>(
                slot.name, 40, 0.3, [] {}, nullptr, std::move(hover), std::nullopt, nullptr,
                [] { return std::make_unique<IconSquare>(QColor(70, 130, 220)); });
        }));
}

void BM_FanOutStackToFirstFrame(benchmark::State& state) {
    SimDesktop desktop;
    QImage frame;
    for (auto _ : state) {
        auto stack = makeStack();
        stack->show();
        desktop.executor->advance(std::chrono::milliseconds(17));  // the first animation frame
        if (frame.size() != stack->size()) frame = QImage(stack->size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::transparent);
        QPainter p(&frame);
        stack->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_FanOutStackToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_FanOutPlacementsOnly(benchmark::State& state) {
    const varomint::FanOutLayoutInputs inputs{varomint::DockPosition::bottom, 40, 180, 12.5, kSlots, 2};
    for (auto _ : state)
        for (int i = 0; i < kSlots; ++i)
            benchmark::DoNotOptimize(varomint::FanOutSlotPlacement::make(inputs, i, true, i == 3, std::nullopt));
}
BENCHMARK(BM_FanOutPlacementsOnly);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
