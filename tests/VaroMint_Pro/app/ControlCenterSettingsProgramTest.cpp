// The Control Center page of the running program's settings window, used as a user uses it: the
// drawer that opens from the dock follows each edit at once, and the edits survive a restart.

#include "ControlPanelDrawerProgramFixture.h"
#include "SettingsWindowProgramFixture.h"

#include "Corvalle/controls/SettingsReorderableList.h"
#include "Platform/bundle/Bundles.h"
#include "Platform/bundle/Constants.h"
#include "Platform/sim/SimBundles.h"
#include "Platform/sim/SimModalUI.h"
#include "VaroMint_Pro/dockmodel/ActionButtonConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/panels/ChildPanelWindow.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsAddItemMenu.h"
#include "VaroMint_Pro/settingspages/SettingsListAddMenu.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSettingsSection.h"
#include "VaroMint_Pro/settingspages/controlcenter/ControlCenterSettingsPage.h"
#include "VaroMint_Pro/settingspages/controlcenter/DrawerAppsSettingsSection.h"
#include "VaroMint_Pro/systemwidgets/controls/ActionIconButton.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawer.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerActionStrip.h"
#include "VaroMint_Pro/systemwidgets/drawer/DrawerAppsSection.h"
#include "VaroMint_Pro/widgets/system/ControlPanelSection.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QMenu>

#include <chrono>

using namespace std::chrono_literals;

namespace {

namespace K = varomint::SettingsKeys;
using varomint::ControlCenterSettingsPage;
using varomint::ControlPanelDrawer;
using Kind = varomint::ControlPanelSection::Kind;

class ControlCenterSettingsProgramTest : public ControlPanelDrawerProgram<SettingsWindowProgramFixture> {
protected:
    ControlCenterSettingsProgramTest() {
        set(K::showProfileButton(), true);
        // Two profiles, so that the drawer has profiles to show.
        withProfiles([this](varomint::DockProfileManager& profiles) {
            profiles.setProfiles(
                {profile("home", {app("com.apple.mail", "Mail")}), profile("work", {app("com.apple.Safari", "Safari")})});
            profiles.setActiveProfile(QStringLiteral("home"));
        });
    }

    // The Control Center tab of the window opened from the status menu.
    ControlCenterSettingsPage* openPage() { return SettingsWindowProgramFixture::openPage<ControlCenterSettingsPage>(2); }
    // The running dock's drawer after an edit: the open one, which follows the setting, or one
    // opened anew when the pointer's absence has closed it meanwhile.
    ControlPanelDrawer* drawerNow() {
        pass(200ms);
        if (ControlPanelDrawer* open = shownDrawer()) return open;
        return openFromProfileButton();
    }
    // The symbols of the strip's buttons, in order.
    static QStringList strip(const ControlPanelDrawer& d) {
        QStringList symbols;
        if (d.actionStrip())
            for (const varomint::ActionIconButton* b : d.actionStrip()->buttons()) symbols << b->options().icon;
        return symbols;
    }
    // The stored slotSection' ids and the symbols they show in the strip.
    QStringList slotIds() {
        QStringList ids;
        for (const varomint::ActionButtonItem& b : get(K::actionButtonConfiguration()).buttons) ids << b.id;
        return ids;
    }
    QString symbolOf(const QString& id) {
        for (const varomint::ActionButtonItem& b : get(K::actionButtonConfiguration()).buttons)
            if (b.id == id) return b.sfSymbol;
        return {};
    }
    static QStringList drawerAppNames(const ControlPanelDrawer& d) {
        QStringList names;
        for (QWidget* view : d.sectionViews())
            if (auto* apps = qobject_cast<varomint::DrawerAppsSection*>(view))
                for (const varomint::DockItem& item : apps->apps()) names << item.displayName();
        return names;
    }
    // The "Remove" of a row's context menu, as the user picks it.
    static void removeRow(varomint::ReorderableList& list, const QString& id) {
        std::unique_ptr<QMenu> menu = list.contextMenu(id);
        ASSERT_TRUE(menu);
        ASSERT_FALSE(menu->actions().isEmpty());
        menu->actions().front()->trigger();
    }
    // An application bundle on disk, as the open panel hands it over.
    QString application(const QString& name, const QString& identifier) {
        const QString path = apps.filePath(name + QStringLiteral(".app"));
        EXPECT_TRUE(QDir().mkpath(path + QStringLiteral("/Contents")));
        sim.bundles().addBundle(platform::Bundle(path, {{QString(platform::kCFBundleIdentifierKey), identifier},
                                                        {QString(platform::kCFBundleNameKey), name}}));
        return path;
    }
    static void choose(varomint::SettingsListAddMenu& add, const QString& title) {
        std::unique_ptr<QMenu> menu = add.buildMenu();
        for (QAction* action : menu->actions())
            if (action->text() == title) return action->trigger();
        ADD_FAILURE() << "no entry " << title.toStdString();
    }

    QTemporaryDir apps;
};

// Hiding a section and bringing it back, and a drag of the shown sections, change the open
// drawer's sections at once; the order and the hidden section are there after a restart.
TEST_F(ControlCenterSettingsProgramTest, SectionEditsReachTheOpenDrawerAndSurviveARestart) {
    start();
    ControlCenterSettingsPage* page = openPage();
    ASSERT_TRUE(page);
    ControlPanelDrawer* drawer = openFromProfileButton();
    ASSERT_TRUE(drawer);
    ASSERT_EQ(kindsOf(*drawer), (QList<Kind>{Kind::apps, Kind::profiles, Kind::system, Kind::power}));

    removeRow(page->sectionList(), QStringLiteral("system"));
    drawer = drawerNow();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(kindsOf(*drawer), (QList<Kind>{Kind::apps, Kind::profiles, Kind::power}));
    ASSERT_TRUE(page->addSectionMenu().isVisibleTo(page));

    // Power dragged to the top: the hidden System is stored behind the shown ones.
    page->sectionList().list().beginDrag(QStringLiteral("power"));
    page->sectionList().list().dragEntered(QStringLiteral("apps"));
    page->sectionList().list().endDrag();
    drawer = drawerNow();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(kindsOf(*drawer), (QList<Kind>{Kind::power, Kind::apps, Kind::profiles}));

    choose(page->addSectionMenu(), QStringLiteral("System"));
    drawer = drawerNow();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(kindsOf(*drawer), (QList<Kind>{Kind::power, Kind::apps, Kind::profiles, Kind::system}));
    removeRow(page->sectionList(), QStringLiteral("profiles"));
    settle();

    restart();
    drawer = openFromProfileButton();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(kindsOf(*drawer), (QList<Kind>{Kind::power, Kind::apps, Kind::system}));
    ControlCenterSettingsPage* again = openPage();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->sectionList().list().rowFor(QStringLiteral("profiles")), nullptr);
    EXPECT_TRUE(again->addSectionMenu().isVisibleTo(again));
}

// Slots removed and reordered on the page change the drawer's action strip at once; an added
// slot has no action yet, so the strip leaves it out, and all of it is stored across a restart.
TEST_F(ControlCenterSettingsProgramTest, ActionButtonSlotEditsReachTheDrawerStripAndSurviveARestart) {
    start();
    ControlCenterSettingsPage* page = openPage();
    ASSERT_TRUE(page);
    const QStringList ids = slotIds();
    ASSERT_GE(ids.size(), 3) << "the default slots";
    QStringList symbols;
    for (const QString& id : ids) symbols << symbolOf(id);
    ControlPanelDrawer* drawer = openFromProfileButton();
    ASSERT_TRUE(drawer);
    ASSERT_EQ(strip(*drawer), symbols);

    varomint::ActionButtonSettingsSection& slotSection = page->actionButtons();
    EXPECT_EQ(slotSection.editingSlotId(), ids.front()) << "the first slot is selected when the page comes on screen";
    removeRow(slotSection.slotList(), ids.front());
    drawer = drawerNow();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(strip(*drawer), symbols.mid(1));
    EXPECT_EQ(slotSection.editingSlotId(), std::nullopt) << "the removed slot was the selected one";

    // The last slot dragged above the second.
    slotSection.slotList().list().beginDrag(ids.back());
    slotSection.slotList().list().dragEntered(ids.at(1));
    slotSection.slotList().list().endDrag();
    drawer = drawerNow();
    ASSERT_TRUE(drawer);
    ASSERT_FALSE(strip(*drawer).isEmpty());
    EXPECT_EQ(strip(*drawer).front(), symbols.back());

    slotSection.addSlotButton().click();
    settle();
    const QList<varomint::ActionButtonItem> stored = get(K::actionButtonConfiguration()).buttons;
    ASSERT_EQ(stored.size(), ids.size());
    EXPECT_TRUE(stored.back().action.is<varomint::ActionButtonAction::None>());
    drawer = drawerNow();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(strip(*drawer).size(), ids.size() - 1) << "an empty slot has nothing to run";

    restart();
    EXPECT_EQ(get(K::actionButtonConfiguration()).buttons, stored);
    drawer = openFromProfileButton();
    ASSERT_TRUE(drawer);
    ASSERT_FALSE(strip(*drawer).isEmpty());
    EXPECT_EQ(strip(*drawer).front(), symbols.back());
}

// Applications added through the page's menu and panel replace the pinned fallback in the open
// drawer at once, a second add of one is ignored, and the list is there after a restart.
TEST_F(ControlCenterSettingsProgramTest, DrawerAppsAddedOnThePageReachTheDrawerAndSurviveARestart) {
    start();
    ControlCenterSettingsPage* page = openPage();
    ASSERT_TRUE(page);
    ControlPanelDrawer* drawer = openFromProfileButton();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawerAppNames(*drawer), (QStringList{QStringLiteral("Mail"), QStringLiteral("Safari")}))
        << "the profiles' pinned apps while the list is empty";

    varomint::DrawerAppsSettingsSection& section = page->drawerApps();
    EXPECT_TRUE(section.showsEmptyState());
    auto& modal = static_cast<platform::sim::SimModalUI&>(sim.platform().modalUI());
    const QString safari = application(QStringLiteral("Safari"), QStringLiteral("com.apple.Safari"));
    const QString terminal = application(QStringLiteral("Terminal"), QStringLiteral("com.apple.Terminal"));
    modal.answerOpenPanel({terminal, safari});
    choose(section.addMenu(), QStringLiteral("Browse Apps..."));
    settle();
    modal.answerOpenPanel({safari});
    choose(section.addMenu(), QStringLiteral("Browse Apps..."));
    settle();
    EXPECT_FALSE(section.showsEmptyState());
    ASSERT_EQ(get(K::drawerApps()).size(), 2) << "Safari once";

    set(K::drawerAppSortOrder(), varomint::DrawerAppSortOrder::manual);
    drawer = drawerNow();
    ASSERT_TRUE(drawer);
    const QStringList shown = drawerAppNames(*drawer);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Terminal"), QStringLiteral("Safari")})) << "in the panel's order";

    restart();
    drawer = openFromProfileButton();
    ASSERT_TRUE(drawer);
    EXPECT_EQ(drawerAppNames(*drawer), shown);
}

}  // namespace
