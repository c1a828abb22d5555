// One magnified frame of the real dock view painted in software (goal for 40 icons < 6 ms): the
// dock window with its container, row and application tiles on the simulated desktop, the
// pointer moving a little along the dock each frame, the window rendered into an image.
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationContainer.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationLayerHost.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "Quellarix/Quellarix.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/screens/Screens.h"
#include "Platform/sim/SimInput.h"
#include "Platform/test/SimScope.h"
#include "Platform/windows/OwnWindows.h"
#include "tests/support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace varomint;
using namespace std::chrono_literals;
namespace K = varomint::SettingsKeys;

struct WiredDock {
    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::ScreenFunctionsState screenMemory;
    PreviewService previews{windowLibrary(), screenMemory};
    PanelCoordinator panel{screenMemory};
    DockProfileManager profiles{Defaults::standard()};
    WidgetMarketplace marketplace{Defaults::standard()};
    DockExpansionController expansion;
    KeyboardInputRouter router;
    DockNavController nav{&router};
    std::unique_ptr<QWidget> window;
    WindowMouseTracker* tracker = nullptr;
    QImage target;
    QRectF frame;

    explicit WiredDock(int count) {
        Defaults::standard().set(K::enableMagnification(), true);
        Defaults::standard().set(K::magnificationScale(), 2.0);
        Defaults::standard().set(K::forceIdealIconSize(), true);
        QList<DockItem> items;
        for (int i = 0; i < count; ++i)
            items.append(DockItem(DockItem::App{.bundleIdentifier = QStringLiteral("com.example.app%1").arg(i),
                                                .name = QStringLiteral("App %1").arg(i)}));
        DockProfile profile(QStringLiteral("bench"), QStringLiteral("Bench"), DockConfiguration{items});
        profiles.setProfiles({profile});
        profiles.setActiveProfile(profile.id);
        windowLibrary().startTracking();
        sim.exec().advance(3s);

        const platform::Screen screen = platform::Platform::current().screens().screens().first();
        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        tracker = new WindowMouseTracker(window.get(), &windowLibrary());
        DockContainerServices services{.screen = screen,
                                       .screenIdentifier = QStringLiteral("main"),
                                       .expansionController = &expansion,
                                       .varoMintService = &previews,
                                       .dockNavController = &nav,
                                       .panelCoordinator = &panel,
                                       .profiles = &profiles};
        auto* container = new DockContainerView(
            std::move(services), DockSettings::current(),
            [this](QWidget* parent) {
                return new DockRootView(windowLibrary(), platform::Platform::current(), screenMemory, profiles,
                                        marketplace, parent);
            },
            {}, tracker);
        frame = QRectF(0, 0, count * 56 + 400, 260);
        platform::Platform::current().ownWindows().setFrame(window.get(), frame);
        tracker->setGeometry(window->rect());
        container->setGeometry(tracker->rect());
        window->show();
        sim.exec().runUntilIdle();
        sim.processQtEvents();
        sim.exec().advance(1s);
        target = QImage(window->size(), QImage::Format_ARGB32_Premultiplied);
        pointAt(frame.width() / 2);
        sim.exec().advance(1s);
        paint();
    }
    ~WiredDock() {
        window.reset();
        profiles.setProfiles({DockProfile::defaultProfile()});
        windowLibrary.reset();
    }

    void pointAt(double x) {
        sim.input().moveTo({frame.x() + x, frame.y() + 30});  // 30 above the screen's bottom: on the dock
        tracker->feedCurrentPointer(false);
    }
    void paint() {
        target.fill(QColor(38, 44, 58));
        QPainter p(&target);
        window->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    void nextFrame(int index) {
        pointAt(frame.width() / 2 + (index % 2 ? 6 : -6));
        sim.exec().advance(16'666'667ns);
    }
};

void BM_WiredDockMagnifiedFramePaint(benchmark::State& state) {
    WiredDock dock(int(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dock.nextFrame(++frame);
        state.ResumeTiming();
        dock.paint();
        benchmark::DoNotOptimize(dock.target.constBits());
    }
    // What the frame showed: the tiles in view and those drawn larger than at rest.
    int shown = 0, magnified = 0;
    for (const MagnificationContainer* tile : dock.window->findChildren<MagnificationContainer*>()) {
        if (!tile->isVisible() || !tile->layerHost()) continue;
        ++shown;
        if (tile->layerHost()->drawnRect().width() > tile->layerHost()->width() + 0.5) ++magnified;
    }
    state.counters["tiles"] = shown;
    state.counters["magnified"] = magnified;
    state.SetLabel(std::to_string(state.range(0)) + " icons");
}
BENCHMARK(BM_WiredDockMagnifiedFramePaint)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
