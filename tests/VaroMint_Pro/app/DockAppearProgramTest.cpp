#include "DockProgramFixture.h"

#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/dock/view/controls/DockProfileButton.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhaseController.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include "Platform/sim/Desktop.h"

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;

namespace {

constexpr qint32 kMail = 412;

using DockAppearProgramTest = DockProgramTest;

// A profile picked with the display's profile button is stored and shown: the dock takes the
// new mapping and draws the picked profile's items.
TEST_F(DockAppearProgramTest, AProfilePickedWithTheProfileButtonIsShown) {
    set(K::showProfileButton(), true);
    const varomint::DockProfile work =
        profile("work", {app("com.apple.mail", "Mail")});
    withProfiles([this, work](varomint::DockProfileManager& profiles) {
        profiles.setProfiles({profile("home"), work});
        profiles.setActiveProfile(QStringLiteral("home"));
    });
    launch();
    varomint::DockProfileManager& profiles = this->profiles();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    auto* root = qobject_cast<varomint::DockRootView*>(c->dockView());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->inputs().dockConfig.pinnedItems.isEmpty());
    auto* button = c->findChild<varomint::DockProfileButton*>();
    ASSERT_NE(button, nullptr);

    ASSERT_TRUE(button->selection().commitProfile(1));
    settle();
    EXPECT_EQ(c->dockSettings().displayProfileMapping, get(K::displayProfileMapping()));
    EXPECT_EQ(root->inputs().dockConfig, work.configuration);
    EXPECT_EQ(profiles.activeProfileId(), "home") << "the pick is the display's alone";
}

// Any observed setting reaches the running dock; the drag monitor follows auto-hide.
TEST_F(DockAppearProgramTest, SettingsReachTheRunningDockAndAutoHideInstallsTheDragMonitor) {
    set(K::dockExternalDropBehavior(), varomint::DockExternalDropBehavior::dragToApp);
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->dragMonitor().isInstalled());
    const bool tooltips = c->dockSettings().enableTooltips;

    set(K::enableTooltips(), !tooltips);
    set(K::enableAutoHide(), true);
    set(K::dockAutoHideMode(), varomint::DockAutoHideMode::always);
    settle();
    EXPECT_EQ(c->dockSettings().enableTooltips, !tooltips);
    EXPECT_TRUE(c->dragMonitor().isInstalled());

    set(K::enableAutoHide(), false);
    settle();
    EXPECT_FALSE(c->dragMonitor().isInstalled());
}

// "hideInFullscreen" is on by default: a window covering the main display parks that display's
// dock (and only that one) behind an edge sensor; closing it brings the dock back.
TEST_F(DockAppearProgramTest, ACoveringWindowParksTheDockOfItsDisplay) {
    launch();
    varomint::DockContainerView* c = container(mainKey());
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->fullscreenPhase().isParked());

    platform::sim::WindowState window;
    window.id = 4001;
    window.frame = QRectF(0, 0, 1440, 900);
    window.subrole = QStringLiteral("AXStandardWindow");
    ASSERT_TRUE(sim.desktop().openWindow(kMail, window));
    sim.exec().advance(2s);
    settle();
    EXPECT_TRUE(c->fullscreenPhase().isParked());
    EXPECT_TRUE(c->fullscreenPhase().hasEdgeSensor());

    ASSERT_TRUE(sim.desktop().closeWindow(4001));
    sim.exec().advance(2s);
    settle();
    EXPECT_FALSE(c->fullscreenPhase().isParked());
    EXPECT_FALSE(c->fullscreenPhase().hasEdgeSensor());
}

}  // namespace
