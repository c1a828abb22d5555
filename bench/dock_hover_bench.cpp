// The dock's window previews: from the pointer resting on a system Dock item to the shared
// panel shown with that application's previews, their captures served from the library's cache
// (goal: < 16.7 ms).
#include "Platform/core/Platform.h"
#include "Platform/exec/TaskHandle.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimPlatform.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/PreviewService.h"
#include "VaroMint_Pro/previews/dock/SystemDockPreviewHover.h"
#include "tests/support/WindowLibraryOnFirstUse.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

platform::Task<void> capture(quellarix::Quellarix& library, quint32 id) { (void)co_await library.capturePreview(id); }

// The built-in desktop, tracked, with every window of Safari captured once.
struct Desk {
    platform::sim::SimPlatform parts;
    std::unique_ptr<platform::Platform> previous;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::ScreenFunctionsState screenMemory;
    std::unique_ptr<varomint::PreviewService> service;
    std::unique_ptr<varomint::PanelCoordinator> panel;
    std::unique_ptr<varomint::SystemDockPreviewHover> hover;

    Desk() : parts(*platform::sim::makeSimPlatform()) {
        quellarix::SystemPermissions::resetProcessStateForTesting();
        previous = platform::Platform::install(std::move(parts.platform));
        parts.virtualExecutor->runUntilIdle();
        service = std::make_unique<varomint::PreviewService>(windowLibrary(), screenMemory);
        service->startTracking();
        parts.virtualExecutor->advance(3s);
        for (const quint32 id : {1201u, 1202u, 1203u})
            platform::spawn(platform::Platform::current().executor().main(), capture(windowLibrary(), id));
        parts.virtualExecutor->advance(1s);
        panel = std::make_unique<varomint::PanelCoordinator>(screenMemory);
        hover = std::make_unique<varomint::SystemDockPreviewHover>(*service, platform::Platform::current(), *panel);
        hover->layoutItems(hover->readItems());
    }
    ~Desk() {
        hover.reset();
        panel.reset();
        service.reset();
        windowLibrary.reset();
        platform::Platform::install(std::move(previous));
    }
    void settle() {
        parts.virtualExecutor->runUntilIdle();
        QCoreApplication::processEvents();
    }
};

void BM_HoverToShownPanel(benchmark::State& state) {
    Desk desk;
    std::optional<varomint::SystemDockPreviewHover::Item> safari;
    for (const auto& item : desk.hover->items())
        if (item.id == QStringLiteral("com.apple.Safari")) safari = item;
    if (!safari) {
        state.SkipWithError("no Safari item in the Dock");
        return;
    }
    for (auto _ : state) {
        desk.hover->showPreview(*safari);
        desk.settle();
        state.PauseTiming();
        if (!desk.panel->currentlyDisplayedID()) state.SkipWithError("the panel was not shown");
        desk.panel->hide(false);
        desk.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HoverToShownPanel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
