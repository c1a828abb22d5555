#include "tests/VaroMint_Pro/docklaunch/DockDeskFixture.h"

#include "Platform/core/Platform.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/icons/DockIcon.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "support/PointerEvents.h"

#include <QStringList>

namespace dockinteraction_test {
namespace {

using namespace docklaunch_test;
using varomint::AppStateIconFields;
using varomint::AppStateIconView;

class TileButtonRoutingTest : public DockDeskTest {
protected:
    TileButtonRoutingTest() { startTracking(); }
    void press(QWidget& w, Qt::MouseButton button) {
        const QPointF at(w.width() / 2.0, w.height() / 2.0);
        pointer::click(w, at, button);
        settle();
    }
    varomint::DockIconHoverSuppression suppression;
    QStringList calls;
};

// Right and middle buttons reach their own units; other buttons pass to what lies below.
TEST_F(TileButtonRoutingTest, EachButtonReachesItsOwnUnit) {
    AppStateIconFields f;
    f.state.id = f.state.key = f.state.bundleIdentifier = QStringLiteral("com.apple.Safari");
    f.state.runningApp = sim.platform().workspace().runningApplication(kSafari);
    f.middleClickAction = varomint::IconGestureAction::quit;
    f.appearance.iconSize = 48;
    varomint::DockIconEnvironment env;
    env.suppression = &suppression;
    AppStateIconView view(f,
                          {.tap = [this](AppStateIconView&) { calls << QStringLiteral("tap"); },
                           .middleClick = [this](AppStateIconView&) { calls << QStringLiteral("middle"); },
                           .rightClick = [this](AppStateIconView& v) { calls << QStringLiteral("right ") + v.iconId(); }},
                          facade(), sim.exec().main(), std::move(env));
    view.resize(view.sizeHint());
    varomint::DockIcon& icon = view.dockIcon();
    icon.resize(icon.sizeHint());
    press(icon, Qt::RightButton);
    press(icon, Qt::MiddleButton);
    press(icon, Qt::LeftButton);
    press(icon, Qt::BackButton);
    EXPECT_EQ(calls, (QStringList{"right com.apple.Safari-com.apple.Safari", "middle", "tap"}));

    // Without a right-click unit the right button is left to the views below.
    AppStateIconView plain(f, {}, facade(), sim.exec().main(), varomint::DockIconEnvironment{.suppression = &suppression});
    EXPECT_FALSE(pointer::press(plain.dockIcon(), QPointF(5, 5), Qt::RightButton));
}

}  // namespace
}  // namespace dockinteraction_test
