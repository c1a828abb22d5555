// The program's settings window: from the status menu's "Settings..." to the window's first frame
// drawn (goal < 150 ms; only the shown tab's page is built), switching to another page and drawing
// it (goal < 16 ms).
#include "VaroMint_Pro/app/AppDelegate.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settingspages/root/SettingsView.h"
#include "VaroMint_Pro/settingspages/root/SettingsWindowOpener.h"

#include "Corvalle/shell/SettingsWindow.h"
#include "Corvalle/shell/SettingsWindowManager.h"
#include "Corvalle/shell/SimpleSettingsView.h"

#include "Platform/core/Platform.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Platform/sim/SimStatusBar.h"


#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The whole program, onboarded, on the simulated desktop of two displays.
struct RunningProgram {
    RunningProgram() {
        varomint::Defaults(sim.platform().defaults().standard()).set(varomint::SettingsKeys::hasCompletedOnboarding(), true);
        delegate = std::make_unique<varomint::AppDelegate>(sim.platform());
        delegate->applicationDidFinishLaunching();
        sim.exec().runUntilIdle();
    }
    ~RunningProgram() {
        sim.platform().application().terminate();
        sim.exec().runUntilIdle();
        delegate.reset();
        sim.exec().runUntilIdle();
    }

    varomint::SettingsWindowOpener& opener() { return delegate->settingsWindow(); }
    corvalle::SettingsWindow& window() { return *opener().manager()->window(); }
    varomint::SettingsView& view() { return *qobject_cast<varomint::SettingsView*>(window().content()); }

    platform::test::SimScope sim{"two-displays"};
    std::unique_ptr<varomint::AppDelegate> delegate;
};

// `page`: the page the window was last asked for (the menu asks for none, so the window shows it).
void BM_SettingsMenuToFirstFrame(benchmark::State& state) {
    RunningProgram program;
    program.opener().openSettingsWindow(int(state.range(0)), false);
    program.opener().manager()->close();
    for (auto _ : state) {
        if (!program.sim.statusBar().choose(QStringLiteral("Settings..."))) state.SkipWithError("no Settings... item");
        benchmark::DoNotOptimize(program.window().grab());
        state.PauseTiming();
        program.opener().manager()->close();
        QApplication::sendPostedEvents();  // what the event loop would do between frames
        program.sim.exec().runUntilIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsMenuToFirstFrame)->Arg(0)->Arg(4)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_SettingsPageSwitch(benchmark::State& state) {
    RunningProgram program;
    program.opener().openSettingsWindow(4, false);
    const int pages[] = {4, 5, 7};
    int n = 0;
    for (auto _ : state) {
        program.view().root().model().selectTab(pages[++n % 3]);
        benchmark::DoNotOptimize(program.window().grab());
        state.PauseTiming();
        program.sim.exec().advance(std::chrono::seconds(1));  // the switch's animation ends
        // What the event loop does between switches: the page that went is deleted, so the
        // window holds one page, as in the running program.
        program.sim.processQtEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsPageSwitch)->Unit(benchmark::kMillisecond);

// From the Placement & Hiding page to the page `page` (5: Appearance, the largest) and its first
// frame, the event loop's work done between switches as in the running program: pages that went
// are gone by the next switch.
void BM_SettingsPageSwitchTo(benchmark::State& state) {
    RunningProgram program;
    const int from = 4;
    const int to = int(state.range(0));
    program.opener().openSettingsWindow(from, false);
    program.sim.processQtEvents();
    for (auto _ : state) {
        program.view().root().model().selectTab(to);
        benchmark::DoNotOptimize(program.window().grab());
        state.PauseTiming();
        program.sim.exec().advance(std::chrono::seconds(1));  // the switch's animation ends
        program.sim.processQtEvents();
        program.view().root().model().selectTab(from);
        program.sim.exec().advance(std::chrono::seconds(1));
        program.sim.processQtEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SettingsPageSwitchTo)->Arg(0)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
