#include "fixtures/dock/ProfilesOnFirstUse.h"
#include "fixtures/settings/FakeAppActions.h"
#include "tests/VaroMint_Pro/app/DebugLogFixture.h"

#include "Corvalle/controls/SettingsAdvancedSection.h"
#include "Corvalle/controls/SettingsFoldState.h"
#include "Corvalle/controls/SettingsNote.h"
#include "Corvalle/controls/SettingsPermissionNote.h"
#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsSection.h"
#include "Corvalle/controls/SettingsSwitch.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Corvalle/controls/SettingsToggle.h"
#include "Corvalle/shell/SettingsSearchMarks.h"
#include "Platform/loginitem/LoginItem.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/SimLoginItem.h"
#include "Quellarix/Quellarix.h"
#include "Quellarix/system/SystemPermissions.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/DockAutoHideMode.h"
#include "VaroMint_Pro/dock/keys/DockKeys.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settingspages/general/AvoidDockOverlapToggle.h"
#include "VaroMint_Pro/settingspages/general/GeneralSettingsPage.h"
#include "VaroMint_Pro/settingspages/general/HideInFullscreenToggle.h"
#include "VaroMint_Pro/settingspages/general/NativeDockSettingsSection.h"
#include "VaroMint_Pro/settingspages/general/PerDisplayDockSettingsSection.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace settingsgeneral_test {

using varomint::test::FakeAppActions;
namespace {

using varomint::GeneralSettingsPage;
namespace K = varomint::SettingsKeys;

class GeneralSettingsPageTest : public varomint::test::DebugLogFixture {
protected:
    varomint::test::ProfilesOnFirstUse dockProfiles;
    quellarix::SystemPermissions permissions{sim.platform()};
    GeneralSettingsPageTest() { permissions.refresh(); settle(); }
    ~GeneralSettingsPageTest() override {
        page.reset();
        // The preview service and its window library go while this desktop is there.
        app.service.reset();
        app.windowLibrary.reset();
    }

    varomint::Defaults& defaults() { return varomint::Defaults::standard(); }
    void settle() { sim.exec().runUntilIdle(); }
    template <typename T>
    void set(const varomint::SettingsKey<T>& key, const std::type_identity_t<T>& value) {
        ASSERT_TRUE(defaults().set(key, value));
        settle();
    }

    GeneralSettingsPage& open(varomint::AppActions* appActions) {
        page = std::make_unique<GeneralSettingsPage>(appActions, dockProfiles(), permissions, dockProfiles.screenMemory());
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->show();
        settle();
        return *page;
    }

    // The row that carries the search id, as the page shows it.
    template <typename Row = QWidget>
    Row* row(const QString& id) {
        for (QWidget* w : page->findChildren<QWidget*>())
            if (corvalle::settings_search::searchTargetId(*w) == id) return qobject_cast<Row*>(w);
        return nullptr;
    }
    corvalle::SettingsNote* menuBarNote() {
        for (auto* note : page->startupSection()->findChildren<corvalle::SettingsNote*>()) return note;
        return nullptr;
    }
    static std::string sorted(const QSet<QString>& ids) {
        QStringList list(ids.begin(), ids.end());
        list.sort();
        return list.join(' ').toStdString();
    }
    bool clicked(const QString& id) {
        QWidget* marked = row(id);
        auto* knob = marked ? marked->findChild<corvalle::SettingsSwitch*>() : nullptr;
        if (!knob) return false;
        knob->click();
        settle();
        return true;
    }

    FakeAppActions app;
    std::unique_ptr<GeneralSettingsPage> page;
};

TEST_F(GeneralSettingsPageTest, TheSectionsComeInOrderAndEachDependentRowOnlyWhileItsSwitchIsOn) {
    open(&app);
    QList<QWidget*> sections;
    for (int i = 0; i < page->rows()->count(); ++i)
        if (QWidget* w = page->rows()->itemAt(i)->widget()) sections << w;
    ASSERT_EQ(sections.size(), 5);
    EXPECT_EQ(sections[0], page->windowBehaviorSection());
    EXPECT_TRUE(qobject_cast<varomint::PerDisplayDockSettingsSection*>(sections[1]));
    EXPECT_EQ(sections[2], page->autoHideSection());
    EXPECT_TRUE(qobject_cast<varomint::NativeDockSettingsSection*>(sections[3]));
    EXPECT_EQ(sections[4], page->startupSection());
    EXPECT_EQ(page->windowBehaviorSection()->title()->text(), "Window Behavior");
    EXPECT_EQ(page->autoHideSection()->title()->text(), "Auto-Hide");
    EXPECT_EQ(page->startupSection()->title()->text(), "Startup");

    // With these of the position and system Dock sections on one display, anchoring off.
    const QSet<QString> always{"general.avoidDockOverlap", "general.hideInFullscreen", "general.autoHide",
                               "general.launchOnLogin", "general.menuBarIcon", "general.position",
                               "appearance.anchorPosition", "appearance.screenMargin", "general.displays",
                               "general.hideNativeDock"};
    struct Case {
        const char* name;
        bool avoidDockOverlap, hideInFullscreen, autoHide;
        QSet<QString> extra;
    };
    const Case cases[] = {
        {"all off", false, false, false, {}},
        {"overlap", true, false, false, {"general.avoidDockOverlapFlush", "general.avoidDockOverlapExcludedApps"}},
        {"fullscreen", false, true, false, {"general.hideInFullscreenMaximizedWindows"}},
        {"auto-hide", false, false, true,
         {"general.autoHideMode", "general.autoHideRevealOnlyInDockArea", "general.autoHideRevealInMissionControl",
          "general.autoHideShowDelay", "general.autoHideAnimationSpeed"}},
    };
    // The advanced rows count once their section is open.
    for (auto* advanced : page->findChildren<corvalle::SettingsAdvancedSection*>()) advanced->foldState()->setExpanded(true);
    for (const Case& c : cases) {
        // Written while the page is shown: the rows follow.
        set(K::avoidDockOverlap(), c.avoidDockOverlap);
        set(K::hideInFullscreen(), c.hideInFullscreen);
        set(K::enableAutoHide(), c.autoHide);
        page->refreshMountedTargets();
        EXPECT_EQ(sorted(page->mountedTargetIDs()), sorted(always + c.extra)) << c.name;
    }
    // Hidden rows keep their settings.
    set(K::avoidDockOverlapFlush(), true);
    set(K::avoidDockOverlap(), false);
    EXPECT_TRUE(defaults().get(K::avoidDockOverlapFlush()));
}

TEST_F(GeneralSettingsPageTest, TheHideDescriptionFollowsTheStoredMode) {
    set(K::enableAutoHide(), true);
    open(&app);
    auto* picker = row<corvalle::SettingsPicker>("general.autoHideMode");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->titleBlock()->description()->text(), varomint::detailText(varomint::DockAutoHideMode::always));
    picker->menu()->setCurrentIndex(1);
    emit picker->menu()->activated(1);
    settle();
    EXPECT_EQ(defaults().get(K::dockAutoHideMode()), varomint::DockAutoHideMode::windowOverlap);
    EXPECT_EQ(picker->titleBlock()->description()->text(),
              varomint::detailText(varomint::DockAutoHideMode::windowOverlap));
}

TEST_F(GeneralSettingsPageTest, OverlapHandlersRunOncePerChangeAndNotForTheValueFoundOnOpening) {
    set(K::avoidDockOverlap(), true);
    set(K::overlapAvoidanceExcludedApps(), {"com.apple.mail", "com.apple.Safari"});
    open(&app);
    EXPECT_EQ(app.take(), QStringList{}) << "opening the page changes nothing";

    ASSERT_TRUE(clicked("general.avoidDockOverlap"));
    EXPECT_FALSE(defaults().get(K::avoidDockOverlap()));
    set(K::avoidDockOverlap(), true);
    EXPECT_EQ(app.take(), (QStringList{"setDockOverlapAvoidanceEnabled(false)", "setDockOverlapAvoidanceEnabled(true)"}));

    set(K::avoidDockOverlapFlush(), true);
    EXPECT_EQ(app.take(), QStringList{"varoMintService"});

    // Only a removed application has windows to correct again.
    set(K::overlapAvoidanceExcludedApps(), {"com.apple.mail", "com.apple.Safari", "com.apple.Terminal"});
    EXPECT_EQ(app.take(), QStringList{});
    set(K::overlapAvoidanceExcludedApps(), {"com.apple.Terminal", "org.example.zed"});
    EXPECT_EQ(app.take(), QStringList{"varoMintService"});
}

TEST_F(GeneralSettingsPageTest, TheMenuBarIconSwitchRemovesAndInstallsTheStatusItemAndTheNoteFollows) {
    open(&app);
    ASSERT_NE(menuBarNote(), nullptr);
    EXPECT_TRUE(menuBarNote()->isHidden());

    ASSERT_TRUE(clicked("general.menuBarIcon"));
    EXPECT_FALSE(defaults().get(K::showMenuBarIcon()));
    EXPECT_EQ(app.take(), QStringList{"removeStatusItem"});
    EXPECT_FALSE(menuBarNote()->isHidden());

    // Without an item there is nothing to remove.
    set(K::showMenuBarIcon(), true);
    app.statusItem = false;
    set(K::showMenuBarIcon(), false);
    EXPECT_EQ(app.take(), QStringList{"installStatusItem"});
}

TEST_F(GeneralSettingsPageTest, TheDockWindowsAreRebuiltOnceForEachChangeOfTheLayoutValues) {
    const QString display = QStringLiteral("display-A");
    open(&app);
    struct Case {
        const char* name;
        std::function<void()> write;
        int rebuilds;
    };
    const Case cases[] = {
        {"screen mode", [&] { set(K::dockScreenMode(), varomint::DockScreenMode::mainScreen); }, 1},
        {"edge", [&] { set(K::dockPosition(), varomint::DockPosition::left); }, 1},
        {"display edge", [&] { set(K::displayDockPositionMapping(), {{display, varomint::DockPosition::right}}); }, 1},
        {"display profile", [&] { set(K::displayProfileMapping(), {{display, QStringLiteral("work")}}); }, 1},
        {"display visibility", [&] { set(K::displayDockEnabledMapping(), {{display, false}}); }, 1},
        {"fullscreen", [&] { set(K::hideInFullscreen(), false); }, 1},
        {"anchor offset", [&] { set(K::dockPinOffset(), 240.0); }, 0},
        {"display anchor offset", [&] { set(K::displayDockPinOffsetMapping(), {{display, 40.0}}); }, 0},
        {"auto-hide", [&] { set(K::enableAutoHide(), true); }, 0},
        // Two layout values written before the main queue runs: one rebuild.
        {"burst",
         [&] {
             ASSERT_TRUE(defaults().set(K::dockPosition(), varomint::DockPosition::bottom));
             ASSERT_TRUE(defaults().set(K::dockScreenMode(), varomint::DockScreenMode::allScreens));
             settle();
         },
         1},
        // Written and written back before the main queue runs: the values are as they were.
        {"round trip",
         [&] {
             ASSERT_TRUE(defaults().set(K::hideInFullscreen(), true));
             ASSERT_TRUE(defaults().set(K::hideInFullscreen(), false));
             settle();
         },
         0},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(app.take().count(QStringLiteral("windowsManager")), c.rebuilds) << c.name;
    }
}

TEST_F(GeneralSettingsPageTest, WithoutTheRunningProgramThePageStillWritesEverySetting) {
    open(nullptr);
    for (const char* id : {"general.avoidDockOverlap", "general.menuBarIcon", "general.hideInFullscreen"})
        ASSERT_TRUE(clicked(QString::fromLatin1(id))) << id;
    set(K::dockPosition(), varomint::DockPosition::right);
    set(K::overlapAvoidanceExcludedApps(), {});
    EXPECT_TRUE(defaults().get(K::avoidDockOverlap()));
    EXPECT_FALSE(defaults().get(K::showMenuBarIcon()));
    EXPECT_FALSE(defaults().get(K::hideInFullscreen()));
}

TEST_F(GeneralSettingsPageTest, LaunchOnLoginRegistersAndSpringsBackWithALogLineWhenRegistrationFails) {
    setLogging(true);
    launch();
    open(&app);
    auto* toggle = row<corvalle::SettingsToggle>("general.launchOnLogin");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->toggle()->isChecked());

    ASSERT_TRUE(clicked("general.launchOnLogin"));
    EXPECT_EQ(sim.loginItem().status(), platform::LoginItem::Status::enabled);
    EXPECT_TRUE(toggle->toggle()->isChecked());

    sim.loginItem().setFailure(platform::Error{"test", 1, "the session manager said no"});
    ASSERT_TRUE(clicked("general.launchOnLogin"));
    EXPECT_EQ(sim.loginItem().status(), platform::LoginItem::Status::enabled);
    EXPECT_TRUE(toggle->toggle()->isChecked()) << "the switch shows what the login item really is";
    EXPECT_EQ(sim.journal().count("loginItem.unregister"), 1) << "the failed change is not retried";
    log->flushAndSync();
    const QStringList lines = loggedLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith("[LoginItem] unregister failed - the session manager said no"))
        << lines.last().toStdString();

    sim.loginItem().setFailure(std::nullopt);
    ASSERT_TRUE(clicked("general.launchOnLogin"));
    EXPECT_EQ(sim.loginItem().status(), platform::LoginItem::Status::notRegistered);
    EXPECT_FALSE(toggle->toggle()->isChecked());
}

TEST_F(GeneralSettingsPageTest, PermissionRowsAskForAccessibilityOnlyAndFollowAGrant) {
    platform::sim::PermissionState denied = sim.desktop().permissions();
    denied.accessibility = platform::sim::PermissionStatus::denied;
    denied.screenRecording = platform::sim::PermissionStatus::denied;
    sim.desktop().setPermissions(denied);
    permissions.refresh();
    settle();
    open(&app);

    for (corvalle::SettingsPermissionToggle* toggle :
         {static_cast<corvalle::SettingsPermissionToggle*>(page->avoidDockOverlapToggle()),
          static_cast<corvalle::SettingsPermissionToggle*>(page->hideInFullscreenToggle())}) {
        ASSERT_NE(toggle->note()->allowControl(), nullptr);
        EXPECT_EQ(toggle->note()->allowMenu(), nullptr) << "one missing permission: a single Allow… button";
        QStringList texts;
        for (QLabel* label : toggle->note()->findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.join(' ').contains("Accessibility")) << texts.join(' ').toStdString();
        EXPECT_FALSE(texts.join(' ').contains("Screen Recording")) << texts.join(' ').toStdString();
    }
    // The switch works before anything is granted.
    page->avoidDockOverlapToggle()->toggle()->click();
    settle();
    EXPECT_TRUE(defaults().get(K::avoidDockOverlap()));
    app.take();
    // Asking for the grant offers the restart it needs, which the running program performs.
    page->hideInFullscreenToggle()->note()->grant(0);
    settle();
    ASSERT_TRUE(page->hideInFullscreenToggle()->note()->showsRestartNote());
    ASSERT_NE(page->hideInFullscreenToggle()->note()->restartButton(), nullptr);
    page->hideInFullscreenToggle()->note()->restartButton()->click();
    EXPECT_EQ(app.take(), QStringList{"restartApplication"});

    platform::sim::PermissionState granted = denied;
    granted.accessibility = platform::sim::PermissionStatus::granted;
    sim.desktop().setPermissions(granted);
    permissions.refresh();
    settle();
    EXPECT_EQ(page->avoidDockOverlapToggle()->note()->allowControl(), nullptr);
    EXPECT_EQ(page->hideInFullscreenToggle()->note()->allowControl(), nullptr);
}

}  // namespace
}  // namespace settingsgeneral_test
