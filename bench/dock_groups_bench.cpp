// App groups and AppSense: the fan-out's layout for 12 members (goal: under 0.1 ms) and the
// AppSense decision on a change of the frontmost application (goal: under 50 µs), both for a
// linked application whose profile already shows everywhere and for an unlinked one.
#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "Platform/workspace/Workspace.h"
#include "Quellarix/Quellarix.h"
#include "VaroMint_Pro/dock/appsense/AppSenseController.h"
#include "VaroMint_Pro/dock/groups/AppGroupFanOutLayout.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "tests/support/WindowLibraryOnFirstUse.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_FanOutLayout12(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(varomint::AppGroupFanOutLayout::of(12, 40, 4));
}
BENCHMARK(BM_FanOutLayout12);

// Twelve profiles, each linking five applications; three displays.
void BM_AppSenseDecision(benchmark::State& state) {
    platform::test::SimScope sim;
    varomint::test::WindowLibraryOnFirstUse windowLibrary;
    varomint::Defaults& defaults = varomint::Defaults::standard();
    const auto displays = [] { return QList<varomint::DisplayKey>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}; };
    varomint::DockProfileManager manager(defaults, {.attachedDisplays = displays});
    QList<varomint::DockProfile> profiles;
    for (int i = 0; i < 12; ++i) {
        varomint::DockProfile p(QStringLiteral("p%1").arg(i), QStringLiteral("P%1").arg(i), {});
        QStringList linked;
        for (int j = 0; j < 5; ++j) linked.append(QStringLiteral("com.example.app%1-%2").arg(i).arg(j));
        if (i == 11) linked.append(QStringLiteral("com.apple.Safari"));
        p.setLinkedAppBundleIds(linked);
        profiles.append(p);
    }
    manager.setProfiles(profiles);
    (void)defaults.set(varomint::SettingsKeys::enableAppSenseReturn(), true);
    varomint::AppSenseController controller(
        varomint::AppSenseSettings{.isEnabled = true, .returnEnabled = true},
        varomint::AppSenseSwitcher::Environment{.profiles = manager,
                                                .defaults = defaults,
                                                .facade = windowLibrary(),
                                                .main = sim.exec().main(),
                                                .attachedDisplays = displays,
                                                .settings = {}});
    platform::RunningApplicationRef safari, other;
    for (const auto& app : sim.platform().workspace().runningApplications()) {
        if (!app) continue;
        if (app->bundleIdentifier() == QStringLiteral("com.apple.Safari")) safari = app;
        else if (!other && app->bundleIdentifier()) other = app;
    }
    const bool linked = state.range(0) == 1;
    controller.handleFrontmostApp(safari);  // the linked profile now shows everywhere
    for (auto _ : state) controller.handleFrontmostApp(linked ? safari : other);
    windowLibrary.reset();
}
BENCHMARK(BM_AppSenseDecision)->Arg(1)->Arg(0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
