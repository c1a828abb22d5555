// The preview, switcher, glance and shortcut pages of the running program's settings window, used
// as a user uses them: what they turn on works at once, without a restart or a settings file.

#include "SettingsWindowProgramFixture.h"

#include "Corvalle/controls/SettingsPermissionToggle.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/screens/Screens.h"
#include "Platform/shortcuts/ShortcutRecorderField.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/SimInput.h"
#include "Platform/sim/SimKeyboard.h"
#include "VaroMint_Pro/app/AppContainer.h"
#include "VaroMint_Pro/dock/icons/AppStateIconView.h"
#include "VaroMint_Pro/dock/view/root/DockRootView.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/panels/DockFrameRegistry.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/previews/glance/GlanceController.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContentView.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"
#include "VaroMint_Pro/settingsvalues/WindowSwitcherPreviewTiming.h"
#include "VaroMint_Pro/settingspages/previews/PreviewActionPickerMenu.h"
#include "VaroMint_Pro/switcher/WindowSwitcherController.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>

#include <chrono>

namespace K = varomint::SettingsKeys;
using namespace std::chrono_literals;
using varomint::AppStateIconView;

namespace {

constexpr std::uint16_t kLeftOption = 58, kLeftControl = 59, kLeftCommand = 55, kTab = 48;

class PreviewSettingsProgramTest : public SettingsWindowProgram<DeskProgramTest> {
protected:
    explicit PreviewSettingsProgramTest(bool withSystemDock = false) : SettingsWindowProgram(mailAndSafari(), withSystemDock) {
        set(K::enableKeyboardShortcuts(), true);
        set(K::windowSwitcherPreviewTiming(), varomint::WindowSwitcherPreviewTiming::immediate);
    }

    // The control of type W that the searchable row `id` is or holds.
    template <typename W>
    static W* control(QWidget* page, const QString& id) {
        if (!page) return nullptr;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (corvalle::settings_search::searchTargetId(*w) != id || !w->isVisibleTo(page)) continue;
            if (auto* own = qobject_cast<W*>(w)) return own;
            if (auto* inner = w->findChild<W*>()) return inner;
        }
        return nullptr;
    }
    // Clicks the switch of the toggle row `id`.
    void flip(QWidget* page, const QString& id) {
        corvalle::SettingsSwitch* knob = control<corvalle::SettingsSwitch>(page, id);
        ASSERT_NE(knob, nullptr) << id.toStdString();
        knob->click();
        settle();
    }

    varomint::WindowSwitcherController& switcher() { return *delegate->container().windowSwitcherController; }
    varomint::GlanceController& glance() { return *delegate->container().glanceController; }

    // Option (or another modifier) held with Tab; the modifier stays down.
    void modifierTab(std::uint16_t modifier) {
        sim.keyboard().pressModifier(modifier);
        sim.keyboard().key(kTab);
        settle(300ms);
    }
    void release(std::uint16_t modifier) {
        sim.keyboard().releaseModifier(modifier);
        settle(300ms);
    }

    // The previews panel shown outside the settings window (whose live previews are drawn by the
    // same view), if any.
    const varomint::WindowPreviewPanelContent* shownPanel() {
        const QWidget* settingsWindow =
            delegate->settingsWindow().manager() ? delegate->settingsWindow().manager()->window() : nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* view = qobject_cast<varomint::WindowPreviewPanelContentView*>(widget);
                view && view->window() != settingsWindow && view->isVisible())
                return &view->panel();
        return nullptr;
    }
    qint64 pidOf(const QString& bundle) {
        for (const auto& app : sim.desktop().applications())
            if (app.bundleIdentifier == bundle) return app.pid;
        return 0;
    }
    // Command-Tab in the system switcher with Safari highlighted.
    void commandTabToSafari() {
        sim.keyboard().pressModifier(kLeftCommand);
        sim.keyboard().key(kTab);
        ASSERT_TRUE(sim.desktop().showCommandTab({pidOf(QStringLiteral("com.apple.mail")),
                                                  pidOf(QStringLiteral("com.apple.Safari"))},
                                                 1));
        settle(500ms);
    }
    void endCommandTab() {
        sim.keyboard().releaseModifier(kLeftCommand);
        sim.desktop().dismissCommandTab();
        settle(1s);
    }
};

// Off by default, the switcher answers no key; turned on from its page, its shortcut opens a
// session over the desktop's windows at once, and releasing the modifier ends it.
TEST_F(PreviewSettingsProgramTest, TheSwitcherTurnedOnFromItsPageOpensOnItsShortcut) {
    start();
    modifierTab(kLeftOption);
    EXPECT_FALSE(switcher().isActive()) << "off until turned on";
    release(kLeftOption);

    flip(openTab(10), QStringLiteral("previews.altTabWindowSwitcher"));
    ASSERT_TRUE(get(K::enableAltTabWindowSwitcher()));
    closeSettings();

    modifierTab(kLeftOption);
    ASSERT_TRUE(switcher().isActive());
    EXPECT_GE(switcher().sessionWindowIDs().size(), 3) << "every window of the desk";
    release(kLeftOption);
    EXPECT_FALSE(switcher().isActive());
}

// A shortcut typed into its field on the Shortcuts page is what opens the switcher, before and
// after a restart; the one it replaced does nothing.
TEST_F(PreviewSettingsProgramTest, AShortcutRecordedOnItsPageWorksAndSurvivesARestart) {
    set(K::enableAltTabWindowSwitcher(), true);
    start();
    QWidget* page = openTab(8);
    auto* field = control<platform::ShortcutRecorderField>(page, QStringLiteral("interactions.altTabWindowSwitcherShortcut"));
    ASSERT_NE(field, nullptr);
    field->window()->activateWindow();
    QApplication::setActiveWindow(field->window());
    field->setFocus(Qt::MouseFocusReason);
    sim.processQtEvents();
    ASSERT_TRUE(field->isRecording());
    sim.keyboard().pressModifier(kLeftControl);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier, 0, kTab, 0);
    QApplication::sendEvent(field, &press);
    // The press reaches the taps moments after the field, well within the pause's time limit.
    settle(50ms);
    const QString name = QString(varomint::ShortcutNames::altTabWindowSwitcher);
    ASSERT_EQ(sim.platform().shortcuts().shortcut(name), (platform::Shortcut{kTab, platform::kCarbonControlKey}));
    // The press reaches the event taps after the field: it does not open the switcher it bound.
    sim.keyboard().keyDown(kTab);
    settle();
    EXPECT_FALSE(switcher().isActive());
    sim.keyboard().keyUp(kTab);
    release(kLeftControl);
    EXPECT_TRUE(get(K::keyboardInitializerShortcutOverrides()).contains(name)) << "recorded with its own modifier";
    closeSettings();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "as recorded" : "after a restart");
        modifierTab(kLeftOption);
        EXPECT_FALSE(switcher().isActive()) << "the old shortcut is gone";
        release(kLeftOption);
        modifierTab(kLeftControl);
        EXPECT_TRUE(switcher().isActive());
        release(kLeftControl);
        if (run == 0) restart();
    }
}

// Dock previews turned on from their page: resting on a tile shows its windows at once, and a
// look changed on the page reaches the next panel shown.
TEST_F(PreviewSettingsProgramTest, DockPreviewsTurnedOnFromTheirPageShowAtOnceWithTheLookChosenThere) {
    set(K::hoverToActivate(), true);
    start();
    AppStateIconView* safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    hover(*safari, true);
    settle(2s);
    EXPECT_NE(panels().currentlyDisplayedID(), safari->iconId()) << "previews are off";
    hover(*safari, false);
    settle(2s);

    QWidget* page = openTab(6);
    flip(page, QStringLiteral("previews.enableWindowPreviews"));
    ASSERT_TRUE(get(K::enableWindowPreviews()));
    flip(page, QStringLiteral("previews.showTitle"));
    ASSERT_FALSE(get(K::previewShowTitle()));
    closeSettings();

    safari = tile(QStringLiteral("com.apple.Safari"));
    ASSERT_NE(safari, nullptr);
    hover(*safari, true);
    settle(2s);
    ASSERT_EQ(panels().currentlyDisplayedID(), safari->iconId());
    const varomint::WindowPreviewPanelContent* panel = shownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->configuration().showTitle);
    hover(*safari, false);
    settle(3s);
}

// The system's Command-Tab switcher belongs to its Dock.
class PreviewSettingsWithSystemDockTest : public PreviewSettingsProgramTest {
protected:
    PreviewSettingsWithSystemDockTest() : PreviewSettingsProgramTest(true) {}
};

// Glance turned on from its page follows the system switcher at once (its probe is registered
// then, not at the next start), with the header setting chosen on the page.
TEST_F(PreviewSettingsWithSystemDockTest, GlanceTurnedOnFromItsPageFollowsTheSystemSwitcherWithItsLook) {
    start();
    commandTabToSafari();
    EXPECT_FALSE(glance().isShowing()) << "glance is off";
    endCommandTab();

    QWidget* page = openTab(15);
    flip(page, QStringLiteral("glance.enable"));
    ASSERT_TRUE(get(K::enableGlance()));
    flip(openTab(15), QStringLiteral("glance.showAppHeader"));
    ASSERT_FALSE(get(K::glanceShowAppHeader()));
    closeSettings();

    commandTabToSafari();
    ASSERT_TRUE(glance().isShowing());
    const varomint::WindowPreviewPanelContent* panel = shownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->configuration().showsAppHeader);
    endCommandTab();
}

// A window action found by the settings search is a row of the action picker's popover: choosing
// the result shows the dock previews page with that popover open on the action.
TEST_F(PreviewSettingsProgramTest, AWindowActionFoundBySearchOpensThePickerOnItsRow) {
    set(K::enableWindowPreviews(), true);
    start();
    ASSERT_NE(openTab(4), nullptr);
    settingsView()->root().model().navigate(6, QStringLiteral("previews.enableFocusButton"));
    // Without a window manager the offscreen windows take turns at being active, which closes
    // any popup: the popover is looked at before that.
    sim.exec().runUntilIdle();
    QWidget* page = settingsView()->root().page();
    ASSERT_EQ(settingsView()->currentPage(), 6);
    auto* picker = page->findChild<varomint::PreviewActionPickerMenu*>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isPickerShown());
    const QWidget* row = nullptr;
    for (const QWidget* w : picker->popover()->findChildren<QWidget*>())
        if (corvalle::settings_search::searchTargetId(*w) == QStringLiteral("previews.enableFocusButton")) row = w;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
}

}  // namespace
