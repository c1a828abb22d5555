// One step of dragging a pinned tile along a row of 40 while the profile is edited: the target
// slot, the insertion preview and the floating copy (goal: under 0.3 ms).
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/edit/DockProfileEditor.h"
#include "VaroMint_Pro/dock/view/row/DockRowIds.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/ui/ScreenFunctionsState.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace varomint;

constexpr int kItems = 40;
constexpr double kIcon = 48, kSpacing = 8, kStep = kIcon + kSpacing;

void BM_DragReorderStep(benchmark::State& state) {
    platform::test::SimScope sim;
    QList<DockItem> items;
    for (int i = 0; i < kItems; ++i)
        items.push_back(DockItem::App{QStringLiteral("org.example.App%1").arg(i), QStringLiteral("App %1").arg(i), std::nullopt,
                                      std::nullopt});
    Defaults::standard().set(SettingsKeys::dockProfiles(), QList<DockProfile>{DockProfile("p", "Work", DockConfiguration{items})});
    DockProfileManager::Dependencies deps;
    deps.dominantColors = [](const QImage&, int count) { return QList<QColor>(count, QColor(10, 20, 30)); };
    deps.itemImage = [](const DockItem&) { return QImage(4, 4, QImage::Format_ARGB32); };
    deps.attachedDisplays = [] { return QList<DisplayKey>{"D1"}; };
    deps.displayUnderPointer = [] { return QStringLiteral("D1"); };
    DockProfileManager manager(Defaults::standard(), deps);
    varomint::ScreenFunctionsState screenMemory;
    PanelCoordinator panels{screenMemory};
    DockFrameRegistry registry{panels};
    DockProfileEditor editor(&registry, &manager, {[] {}, [] {}, [] {}});
    ProfileEditInputs inputs;
    for (const DockItem& item : items) inputs.pinnedIcons.push_back(DockIconModel(DockAppState::fromPinnedItem(item, nullptr, {}, {})));
    inputs.dockConfig = DockConfiguration{items};
    inputs.iconSpacing = kSpacing;
    inputs.iconMetrics.dockIconSize = kIcon;
    inputs.effectiveIconSize = [] { return kIcon; };
    inputs.profileId = [] { return QStringLiteral("p"); };
    editor.setInputs(inputs);
    editor.syncCoordinator();
    for (int i = 0; i < kItems; ++i) registry.setFrame(dockrow::pinnedItemFrameId(i), QRectF(100 + i * kStep, 10, kIcon, kIcon));
    registry.setFrame(dockrow::kPinnedDropAreaFrame, QRectF(100, 5, kItems * kStep, 58));

    const qsizetype source = 20;
    editor.coordinator().beginDrag(inputs.pinnedIcons[source].id());
    double x = 0;
    for (auto _ : state) {
        // Back and forth over six slots, so that the slot and the preview change often.
        x = x > 3 * kStep ? -3 * kStep : x + 7;
        editor.updateDrag(source, QSizeF(x, 0));
        benchmark::DoNotOptimize(editor.dragPreview());
    }
    editor.coordinator().endDrag();
}
BENCHMARK(BM_DragReorderStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
