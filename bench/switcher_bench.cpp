// The keyboard window switcher: from the trigger key to the panel being shown with its list
// (goal: < 16.7 ms for 500 windows; 2,000 measured), from the trigger key to the first frame of
// its cards painted (goal: < 16.7 ms for 500 windows), one cycle step through the taps and the
// router (goal: < 1 ms), one search keystroke over 500 windows (goal: < 2 ms).
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimKeyboard.h"
#include "Platform/sim/SimPlatform.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/keyboard/KeyboardInputRouter.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/switcher/SwitcherPanelHost.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"
#include "VaroMint_Pro/switcher/WindowSwitcherSessionPreviewPanelContent.h"
#include "tests/support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

constexpr std::uint16_t kTab = 48;
constexpr std::uint16_t kLeftOption = 58;
constexpr int kApplications = 50;

// The shared panel reduced to what the switcher asks of it.
class PanelStub : public varomint::SwitcherPanelHost {
public:
    std::optional<QString> currentlyDisplayedID() const override { return displayed; }
    void show(varomint::SwitcherPanelRequest request) override {
        displayed = request.id;
        dismissed = request.onDismissed;
        shown = std::move(request);
    }
    void hide(bool, bool skipDismissal) override {
        if (!displayed) return;
        displayed.reset();
        shown.reset();
        if (!skipDismissal && dismissed) dismissed();
    }
    std::optional<QRectF> panelFrame() const override { return std::nullopt; }
    std::optional<QRectF> visibleChildPanelsFrame() const override { return std::nullopt; }
    platform::Subscription observeFrameChanges(std::function<void()>) override { return {}; }

    std::optional<QString> displayed;
    std::function<void()> dismissed;
    std::optional<varomint::SwitcherPanelRequest> shown;
};

// A simulated desktop whose windows are spread over 50 applications, tracked by the preview
// service, with the switcher started on it.
struct Desk {
    platform::sim::SimPlatform parts;
    std::unique_ptr<platform::Platform> previous;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service;
    std::unique_ptr<varomint::KeyboardInputRouter> router;
    PanelStub panel;
    std::unique_ptr<varomint::WindowSwitcherController> controller;

    explicit Desk(int windows) : parts(*platform::sim::makeSimPlatform()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        previous = platform::Platform::install(std::move(parts.platform));
        const varomint::Defaults& d = varomint::Defaults::standard();
        d.set(K::enableAltTabWindowSwitcher(), true);
        d.set(K::windowSwitcherPreviewTiming(), varomint::WindowSwitcherPreviewTiming::immediate);
        varomint::ShortcutNames::registerAll(platform::Platform::current().shortcuts());
        for (int a = 0; a < kApplications; ++a) {
            platform::sim::ApplicationState app;
            app.pid = 3000 + a;
            app.bundleIdentifier = QStringLiteral("com.example.app%1").arg(a);
            app.name = QStringLiteral("App %1").arg(a);
            for (int i = a; i < windows; i += kApplications) {
                platform::sim::WindowState w;
                w.id = quint32(20000 + i);
                w.title = QStringLiteral("Document %1").arg(i);
                w.frame = QRectF(10 + (i % 50) * 7, 30 + (i % 40) * 9, 400 + i % 300, 300 + i % 200);
                w.subrole = QStringLiteral("AXStandardWindow");
                app.windows.append(w);
            }
            parts.desktop->launchApplication(app);
        }
        parts.virtualExecutor->runUntilIdle();
        service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
        service->startTracking();
        parts.virtualExecutor->advance(5s);
        router = std::make_unique<varomint::KeyboardInputRouter>(platform::Platform::current());
        controller = std::make_unique<varomint::WindowSwitcherController>(*service, *router, panel);
        controller->start();
    }
    ~Desk() {
        controller.reset();
        router.reset();
        service.reset();
        windowLibrary.reset();
        platform::Platform::install(std::move(previous));
    }
    void settle() { parts.virtualExecutor->runUntilIdle(); }
};

void BM_TriggerKeyToShownPanel(benchmark::State& state) {
    Desk desk(int(state.range(0)));
    auto& keyboard = *desk.parts.keyboard;
    qsizetype shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        keyboard.pressModifier(kLeftOption);
        state.ResumeTiming();
        keyboard.keyDown(kTab);
        desk.settle();
        state.PauseTiming();
        shown = desk.controller->panelState().previews().size();
        if (!desk.panel.displayed) state.SkipWithError("the panel was not shown");
        keyboard.keyUp(kTab);
        keyboard.releaseModifier(kLeftOption);
        desk.settle();
        state.ResumeTiming();
    }
    state.counters["windows"] = double(shown);
}
BENCHMARK(BM_TriggerKeyToShownPanel)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// The content built as the shared panel builds it for the request, and its first frame painted
// in software with nothing drawn before; "paint" is the painting's share.
void BM_TriggerKeyToFirstFrame(benchmark::State& state) {
    Desk desk(int(state.range(0)));
    auto& keyboard = *desk.parts.keyboard;
    QImage frame;
    double painting = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        keyboard.pressModifier(kLeftOption);
        state.ResumeTiming();
        keyboard.keyDown(kTab);
        desk.settle();
        if (!desk.panel.shown || !desk.panel.shown->state) {
            state.SkipWithError("the panel was not shown");
            break;
        }
        {
            varomint::WindowSwitcherSessionPreviewPanelContent content(
                *desk.panel.shown->state, *desk.service,
                varomint::PreviewConfiguration::resolve(varomint::PreviewContext::altTabWindowSwitcher),
                desk.panel.shown->callbacks);
            content.setAttribute(Qt::WA_DontShowOnScreen);
            content.show();
            content.adjustSize();
            const auto paintStart = std::chrono::steady_clock::now();
            if (frame.size() != content.size())
                frame = QImage(content.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::transparent);
            QPainter painter(&frame);
            content.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter.end();
            benchmark::DoNotOptimize(frame.constBits());
            painting += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - paintStart).count();
            state.PauseTiming();
        }
        keyboard.keyUp(kTab);
        keyboard.releaseModifier(kLeftOption);
        desk.settle();
        state.ResumeTiming();
    }
    state.counters["paint_ms"] = benchmark::Counter(painting, benchmark::Counter::kAvgIterations);
    state.counters["width"] = frame.width();
    state.counters["height"] = frame.height();
}
BENCHMARK(BM_TriggerKeyToFirstFrame)->Arg(500)->Unit(benchmark::kMillisecond);

// Synthetic previews for the steps that do not need the desktop.
QList<varomint::WindowPreview> previews(int count) {
    QList<varomint::WindowPreview> list;
    for (int i = 0; i < count; ++i) {
        varomint::WindowPreview p;
        p.windowId = 20000 + i;
        p.bundleId = QStringLiteral("com.example.app%1").arg(i % kApplications);
        p.appName = QStringLiteral("App %1").arg(i % kApplications);
        p.title = QStringLiteral("Document %1 — notes on safari routes").arg(i);
        p.id = varomint::WindowPreview::makeID(p.bundleId, p.windowId);
        list.append(p);
    }
    return list;
}

void BM_CycleStep(benchmark::State& state) {
    Desk desk(50);
    desk.controller->presentScriptSession(previews(int(state.range(0))));
    auto& keyboard = *desk.parts.keyboard;
    keyboard.pressModifier(kLeftOption);
    for (auto _ : state) keyboard.keyDown(kTab);
    if (!desk.controller->isActive()) state.SkipWithError("the session ended");
}
BENCHMARK(BM_CycleStep)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_SearchKeystroke(benchmark::State& state) {
    Desk desk(50);
    desk.controller->presentScriptSession(previews(int(state.range(0))));
    const QString queries[] = {QStringLiteral("sa"), QStringLiteral("saf"), QStringLiteral("safr"),
                               QStringLiteral("saf")};
    int i = 0;
    for (auto _ : state) desk.controller->setSearchQuery(queries[i++ % 4]);
    state.counters["matches"] = double(desk.controller->sessionWindowIDs().size());
}
BENCHMARK(BM_SearchKeystroke)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
