#include "VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/sim/SimWorkspace.h"
#include "VaroMint_Pro/dock/icons/AppStateIconUnitBinding.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/window/services/DockIconHoverSuppression.h"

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
