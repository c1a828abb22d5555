#include "PinnedNotesFields.h"

#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/dock/icons/AppStateIconUnitBinding.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/OptimisticLaunchGate.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"

namespace docklaunch_test {
namespace {

using varomint::AppStateIconFields;
using varomint::AppStateIconUnitBinding;
using varomint::AppStateIconView;
using varomint::IconGestureAction;

class AppStateIconUnitBindingTest : public DockDeskTest {
protected:
    AppStateIconUnitBindingTest() { startTracking(); }
    platform::RunningApplicationRef app(qint32 pid) {
        for (const auto& a : sim.workspace().runningApplications())
            if (a->processIdentifier() == pid) return a;
        return nullptr;
    }
    varomint::DockIconHoverSuppression suppression;
};

// The tile's middle button reaches the gestures with the tile's current fields, and its
// preview road knows the tile by its id.
TEST_F(AppStateIconUnitBindingTest, TheTileDrivesItsRoadAndGesturesWithItsCurrentFields) {
    AppStateIconFields f;
    f.state = varomint::DockAppState::fromRunningApp(app(kSafari), {}, false);
    f.state.bundleIdentifier = QStringLiteral("com.apple.Safari");
    f.pinnedIndex = 2;
    f.middleClickAction = IconGestureAction::hide;

    std::vector<IconGestureAction> performed;
    varomint::AppTilePreviewRoad road(sim.platform(), {}, AppStateIconUnitBinding::previewTile(f));
    varomint::AppTileGestures gestures(
        {.perform = [&](const platform::RunningApplicationRef&, const std::function<void()>&,
                        IconGestureAction action) { performed.push_back(action); }},
        AppStateIconUnitBinding::gestureInputs(f, [&road] { road.requestPreviews(); }));
    varomint::DockIconEnvironment env;
    env.suppression = &suppression;
    AppStateIconView view(f, AppStateIconUnitBinding::bind(road, gestures), facade(), sim.exec().main(),
                          std::move(env));
    EXPECT_EQ(road.tile().iconId, view.iconId());
    EXPECT_EQ(gestures.inputs().iconId, QStringLiteral("%1-2").arg(f.state.id));

    view.dockIcon().inputs().onMiddleClick();
    f.middleClickAction = IconGestureAction::minimizeAll;
    f.pinnedIndex.reset();
    view.setFields(f);
    view.dockIcon().inputs().onMiddleClick();
    EXPECT_EQ(performed, (std::vector{IconGestureAction::hide, IconGestureAction::minimizeAll}));
    EXPECT_EQ(road.tile().iconId, view.iconId());
    EXPECT_EQ(gestures.scrollOwnerId(), QStringLiteral("appIconScroll-") + view.iconId());
}

}  // namespace
}  // namespace docklaunch_test

namespace docklaunch_test {
namespace {

// A click on a pinned application that is not running clears the selection and shows the
// launch at once through the tile's own gate.
TEST_F(AppStateIconUnitBindingTest, AClickReachesTheClickHandlerWithTheTilesGate) {
    AppStateIconFields f = pinnedNotesFields(kNotesID, 0);
    f.dockClickAction = varomint::DockClickAction::hide;
    f.singleWindowFallback = varomint::SingleWindowFallback::minimize;
    f.dockPreviewHideOnIconClick = false;
    const auto tap = AppStateIconUnitBinding::clickTap(f, true);
    EXPECT_EQ(tap.iconId, QStringLiteral("%1-0").arg(kNotesID));
    EXPECT_EQ(tap.settings.clickAction, varomint::DockClickAction::hide);
    EXPECT_EQ(tap.settings.singleWindowFallback, varomint::SingleWindowFallback::minimize);
    EXPECT_FALSE(tap.settings.dockPreviewHideOnIconClick);
    EXPECT_TRUE(tap.commandHeld);

    varomint::DockSelectionState selection;
    selection.setSelectedIds({QStringLiteral("other")});
    f.dockSelectionState = &selection;
    std::unique_ptr<varomint::AppTileClickHandler> clicks;
    varomint::DockIconEnvironment env;
    env.suppression = &suppression;
    AppStateIconView view(f, {.tap = [&](AppStateIconView& v) { AppStateIconUnitBinding::tap(*clicks)(v); }},
                          facade(), sim.exec().main(), std::move(env));
    clicks = std::make_unique<varomint::AppTileClickHandler>(
        sim.exec().main(), facade(),
        varomint::AppTileClickHandler::Services{.selection = &selection, .optimisticLaunch = &view.optimisticLaunch()});
    view.dockIcon().inputs().onTap();
    EXPECT_TRUE(selection.selectedIds().isEmpty());
    EXPECT_TRUE(view.optimisticLaunch().isLaunching());
    EXPECT_EQ(view.dockIcon().inputs().state, varomint::DockIconState::launching);
    settle();
}

}  // namespace
}  // namespace docklaunch_test
