#include "AppShellFixture.h"

#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dock/window/DockWindow.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"
#include "VaroMint_Pro/scripting/ScriptingKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include "Platform/sim/Scenario.h"
#include "support/PointerEvents.h"

#include <QApplication>
#include <QWindow>

namespace K = varomint::SettingsKeys;

namespace {

QList<varomint::DockWindow*> dockWindows() {
    QList<varomint::DockWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dock = qobject_cast<varomint::DockWindow*>(w); dock && dock->isVisible()) out.append(dock);
    return out;
}

// A notch of a plain mouse wheel, over the middle of the window.
void wheelNotch(varomint::DockWindow& window, int angle) {
    const QPointF at(window.width() / 2.0, window.height() - 20.0);
    pointer::wheelInWindow(window, at, QPoint(0, angle));
}

}  // namespace

namespace {

// The one display left of two twins (same vendor, model and serial), alone now and so named by
// its serial; its settings were written while the twin was there, under its UUID.
platform::sim::Scenario twinLeftAlone() {
    platform::sim::DisplayState d;
    d.id = 2;
    d.vendor = 1552;
    d.model = 41186;
    d.serial = 7;
    d.uuid = QStringLiteral("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
    d.bounds = QRectF(0, 0, 1440, 900);
    d.main = true;
    platform::sim::Scenario scenario;
    scenario.displays = {d};
    return scenario;
}

class TwinDisplayProgramTest : public AppShellTest {
protected:
    TwinDisplayProgramTest() : AppShellTest(twinLeftAlone()) {}
};

class OneDisplayProgramTest : public AppShellTest {
protected:
    OneDisplayProgramTest() : AppShellTest(twinLeftAlone()) {}
};

}  // namespace

// The window, the dock inside it and its placement read the display's settings by one rule.
TEST_F(TwinDisplayProgramTest, ARightEdgeSettingStoredUnderTheTwinFormPlacesWindowAndDockAlike) {
    set(K::hasCompletedOnboarding(), true);
    set(K::displayDockPositionMapping(),
        {{QStringLiteral("1552-41186-AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE"), varomint::DockPosition::right}});
    launch();
    const QList<varomint::DockWindow*> windows = dockWindows();
    ASSERT_EQ(windows.size(), 1);
    varomint::DockWindow& window = *windows.first();
    EXPECT_GT(window.height(), window.width()) << "a strip along the right edge";
    auto* container = qobject_cast<varomint::DockContainerView*>(window.content());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->dockEdge(), varomint::DockPosition::right);
    auto* view = qobject_cast<varomint::DockRootView*>(container->dockView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->rules().isVertical()) << "the dock view lays out a side dock";

    sim.platform().application().terminate();
}

// With the file tray off the dock has nothing to show in a second tier: quick wheel notches
// away from the screen edge leave the window taking clicks only where the dock is.
TEST_F(OneDisplayProgramTest, WheelNotchesAwayFromTheEdgeOpenNoEmptySecondTier) {
    set(K::hasCompletedOnboarding(), true);
    set(K::enableFileTray(), false);
    launch();
    const QList<varomint::DockWindow*> windows = dockWindows();
    ASSERT_FALSE(windows.isEmpty());
    varomint::DockWindow& window = *windows.first();
    ASSERT_TRUE(window.mouseTracker().restrictsHitTestToRect);

    for (int i = 0; i < 4; ++i) wheelNotch(window, 120);
    sim.exec().runUntilIdle();
    EXPECT_TRUE(window.mouseTracker().restrictsHitTestToRect) << "the whole window would take every click";
    EXPECT_TRUE(window.mouseTracker().remapEdgeClicks);

    sim.platform().application().terminate();
}
