// The interactions page on the running program: what it changes, the dock does next.

#include "tests/VaroMint_Pro/app/DeskProgramFixture.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dock/window/DockContainerView.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settingspages/interactions/InteractionsSettingsPage.h"

#include "Platform/screens/Screens.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimInput.h"
#include "Quellarix/system/SystemPermissions.h"
#include "support/PointerEvents.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWindow>

#include <chrono>

namespace settingsinteractions_test {
namespace {

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::AppStateIconView;

class InteractionsProgramTest : public DeskProgramTest {
protected:
    InteractionsProgramTest() { set(K::enableWindowPreviews(), true); }
    ~InteractionsProgramTest() override { page.reset(); }

    // Rests on Safari's tile as the user does; whether its previews opened.
    bool restingOnSafariOpensItsPreviews() {
        AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
        EXPECT_NE(safari, nullptr);
        if (!safari) return false;
        hover(*safari, true);
        settle(1500ms);
        const bool opened = panels().currentlyDisplayedID() == safari->iconId();
        hover(*safari, false);
        settle(3s);
        return opened;
    }
    // A left click on the tile as the window system hands it to the dock's window.
    void click(AppStateIconView& view) {
        QWidget* window = view.window();
        const QPointF at(view.mapTo(window, view.rect().center()));
        const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
            pointer::sendToWindow(*window, type, at, button, held);
        };
        send(QEvent::MouseMove, Qt::NoButton, {});
        sim.exec().advance(50ms);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        sim.exec().advance(60ms);
        send(QEvent::MouseButtonRelease, Qt::LeftButton, {});
        settle();
    }
    void pick(const char* id, int position) {
        auto* picker = qobject_cast<corvalle::SettingsPicker*>(page->row(QString::fromLatin1(id)));
        ASSERT_NE(picker, nullptr) << id;
        picker->menu()->setCurrentIndex(position);
        emit picker->menu()->activated(position);
        settle(100ms);
    }
    corvalle::SettingsSwitch& toggle(const char* id) {
        auto* row = qobject_cast<corvalle::SettingsToggle*>(page->row(QString::fromLatin1(id)));
        EXPECT_NE(row, nullptr) << id;
        return *row->toggle();
    }

    std::unique_ptr<varomint::InteractionsSettingsPage> page;
};

// Turning hover activation on in the page makes resting on a running tile open its previews in
// the running dock; turning the apps' category off there stops it again, without a restart.
TEST_F(InteractionsProgramTest, HoverActivationChangedOnThePageReachesTheRunningDock) {
    launch();
    settle(3s);
    ASSERT_NE(dock(), nullptr);
    page = std::make_unique<varomint::InteractionsSettingsPage>();
    page->show();
    settle(100ms);
    EXPECT_FALSE(restingOnSafariOpensItsPreviews()) << "hover activation is off at first";

    toggle("interactions.hoverToActivate").click();
    settle(100ms);
    ASSERT_TRUE(get(K::hoverToActivate()));
    EXPECT_TRUE(restingOnSafariOpensItsPreviews());

    page->hoverGroup()->foldState()->setExpanded(true);
    settle(1s);
    toggle("interactions.hoverActivateApps").click();
    settle(100ms);
    ASSERT_TRUE(get(K::hoverActivateExcludedCategories()).contains(QStringLiteral("apps")));
    EXPECT_FALSE(restingOnSafariOpensItsPreviews()) << "apps are left out of hover activation";
    toggle("interactions.hoverActivateApps").click();
    settle(100ms);
    EXPECT_TRUE(restingOnSafariOpensItsPreviews()) << "and taken in again";
}

// What a click on the frontmost application's tile does is what the page last chose: nothing,
// then hiding the application.
TEST_F(InteractionsProgramTest, TheClickActionChosenOnThePageIsWhatAClickOnTheActiveAppDoes) {
    launch();
    settle(3s);
    page = std::make_unique<varomint::InteractionsSettingsPage>();
    page->show();
    settle(100ms);
    constexpr quint32 kInbox = 901;  // Mail's one window on screen; Mail is in front
    ASSERT_TRUE(sim.desktop().isOnScreen(kInbox));

    pick("interactions.clickActiveApp", 3);  // "Do Nothing"
    ASSERT_EQ(get(K::dockClickAction()), varomint::DockClickAction::doNothing);
    AppStateIconView* mail = tile(QStringLiteral("com.apple.mail"));
    ASSERT_NE(mail, nullptr);
    click(*mail);
    EXPECT_TRUE(sim.desktop().isOnScreen(kInbox));

    pick("interactions.clickActiveApp", 1);  // "Hide Application"
    mail = tile(QStringLiteral("com.apple.mail"));
    ASSERT_NE(mail, nullptr);
    click(*mail);
    EXPECT_FALSE(sim.desktop().isOnScreen(kInbox)) << "the click hid Mail";
}

}  // namespace
}  // namespace settingsinteractions_test
