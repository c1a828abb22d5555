#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsReorderableRow.h"
#include "Corvalle/controls/SettingsInfoRow.h"
#include "Platform/exec/VirtualExecutor.h"
#include "Platform/sim/SimWorkspace.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/systemwidgets/drawer/ControlPanelDrawerKeys.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsAddItemMenu.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSettingsSection.h"
#include "VaroMint_Pro/settingspages/controlcenter/ActionButtonSlotEditorHost.h"
#include "VaroMint_Pro/settingspages/controlcenter/ControlCenterSettingsPage.h"
#include "VaroMint_Pro/settingspages/controlcenter/DrawerAppsSettingsSection.h"
#include "support/KeyEvents.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace settingscontrolcenter_test {
namespace {

using varomint::ControlCenterSettingsPage;
using varomint::ControlPanelSection;
using varomint::DockItem;
namespace K = varomint::SettingsKeys;

class ControlCenterTest : public ::testing::Test {
protected:
    varomint::Defaults& store() { return varomint::Defaults::standard(); }
    void settle() {
        sim.exec().runUntilIdle();
        QApplication::processEvents();
    }
    static QStringList titles(const QMenu& menu) {
        QStringList out;
        for (const QAction* a : menu.actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    static QStringList shownIds(const ControlCenterSettingsPage& page) {
        QStringList ids;
        for (const ControlPanelSection& s : page.enabledSections()) ids << s.id;
        return ids;
    }

    platform::test::SimScope sim;
};

// One user step on the section list: remove a row, drag one onto another, or add one back.
struct Step {
    enum class Kind { remove, drag, add } kind;
    QString id;
    QString onto{};
};

// The list after each sequence, its "Add Section" entries, and the stored order behind it.
TEST_F(ControlCenterTest, SectionStepsKeepEveryStoredSectionAndShowTheEnabledOnesInOrder) {
    using S = Step::Kind;
    const struct {
        const char* name;
        QList<Step> steps;
        QStringList shown;
        QStringList addable;
        QStringList stored;
    } cases[] = {
        {"default", {}, {"apps", "profiles", "system", "power"}, {}, {"apps", "profiles", "system", "power"}},
        {"remove system", {{S::remove, "system"}}, {"apps", "profiles", "power"}, {"System"},
         {"apps", "profiles", "system", "power"}},
        {"remove and add back before a drag", {{S::remove, "system"}, {S::add, "system"}},
         {"apps", "profiles", "system", "power"}, {}, {"apps", "profiles", "system", "power"}},
        {"a drag moves the hidden behind the shown",
         {{S::remove, "apps"}, {S::drag, "power", "profiles"}, {S::add, "apps"}},
         {"power", "profiles", "system", "apps"}, {}, {"power", "profiles", "system", "apps"}},
        {"remove all", {{S::remove, "apps"}, {S::remove, "profiles"}, {S::remove, "system"}, {S::remove, "power"}},
         {}, {"Apps", "Dock Profiles", "System", "Power"}, {"apps", "profiles", "system", "power"}},
        {"an id gone meanwhile changes nothing", {{S::add, "nowhere"}, {S::remove, "nowhere"}},
         {"apps", "profiles", "system", "power"}, {}, {"apps", "profiles", "system", "power"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store().set(K::controlPanelSections(), ControlPanelSection::defaultSections());
        ControlCenterSettingsPage page;
        settle();
        for (const Step& step : c.steps) {
            corvalle::SettingsReorderableList& list = page.sectionList().list();
            switch (step.kind) {
            case S::remove: page.sectionList().deleteRow(step.id); break;
            case S::drag:
                list.beginDrag(step.id);
                list.dragEntered(step.onto);
                list.endDrag();
                break;
            case S::add: page.showSection(step.id); break;
            }
            settle();
        }
        EXPECT_EQ(shownIds(page), c.shown);
        for (const QString& id : c.shown) EXPECT_NE(page.sectionList().rowFor(id), nullptr) << id.toStdString();
        EXPECT_EQ(page.addSectionMenu().isVisibleTo(&page), !c.addable.isEmpty());
        EXPECT_EQ(titles(*page.addSectionMenu().buildMenu()), c.addable);
        QStringList stored;
        for (const ControlPanelSection& s : store().get(K::controlPanelSections())) stored << s.id;
        EXPECT_EQ(stored, c.stored);
        EXPECT_GE(page.sectionList().minimumHeight(), 220);
    }
}

// A section added back opens its place: the rows below it spring down, at once without animation.
TEST_F(ControlCenterTest, ASectionAddedBackOpensItsPlaceUnderTheAnimationSpeed) {
    for (const auto& [speed, animates] : {std::pair{1.0, true}, std::pair{4.0, false}}) {
        SCOPED_TRACE(speed);
        store().set(K::globalAnimationSpeed(), speed);
        store().set(K::controlPanelSections(), ControlPanelSection::defaultSections());
        ControlCenterSettingsPage page;
        page.resize(700, 700);
        page.show();
        settle();
        page.sectionList().deleteRow(QStringLiteral("system"));
        settle();
        corvalle::SettingsReorderableList& list = page.sectionList().list();
        const QPointer<QWidget> power = list.rowFor(QStringLiteral("power"));
        ASSERT_FALSE(power.isNull());
        const int before = power->y();
        page.showSection(QStringLiteral("system"));
        QApplication::processEvents();
        ASSERT_EQ(list.rowFor(QStringLiteral("power")), power.data());
        const int opened = list.restingTopOf(QStringLiteral("power"));
        EXPECT_GT(opened, before);
        EXPECT_EQ(power->y() == opened, !animates);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_EQ(power->y(), opened);
    }
}

// Several offsets at once are hidden from the largest down, each read from the list as it is then.
TEST_F(ControlCenterTest, HidingSeveralOffsetsHidesEachOfThem) {
    store().set(K::controlPanelSections(), ControlPanelSection::defaultSections());
    ControlCenterSettingsPage page;
    page.hideSections({2, 0, 9});
    settle();
    EXPECT_EQ(shownIds(page), (QStringList{"profiles", "power"}));
}

class ActionButtonSectionTest : public ControlCenterTest {
protected:
    static varomint::ActionButtonItem slot(const char* id, varomint::ActionButtonAction action = varomint::ActionButtonAction::QuitApp{}) {
        return {.id = QString::fromLatin1(id), .action = action, .sfSymbol = QStringLiteral("power")};
    }
    void store(QList<varomint::ActionButtonItem> buttons) {
        varomint::ActionButtonConfiguration c = ControlCenterTest::store().get(K::actionButtonConfiguration());
        c.buttons = std::move(buttons);
        ControlCenterTest::store().set(K::actionButtonConfiguration(), c);
    }
    QStringList storedIds() {
        QStringList ids;
        for (const auto& b : ControlCenterTest::store().get(K::actionButtonConfiguration()).buttons) ids << b.id;
        return ids;
    }
};

TEST_F(ActionButtonSectionTest, ComingOnScreenSelectsTheFirstSlotOnlyWhenNothingIsSelected) {
    store({slot("a"), slot("b")});
    varomint::ActionButtonSettingsSection section(ControlCenterTest::store());
    section.show();
    settle();
    EXPECT_EQ(section.editingSlotId(), "a");
    section.selectSlot(QStringLiteral("b"));
    section.hide();
    section.show();
    EXPECT_EQ(section.editingSlotId(), "b") << "a selection already set stays";

    store({});
    varomint::ActionButtonSettingsSection empty(ControlCenterTest::store());
    empty.show();
    settle();
    EXPECT_EQ(empty.editingSlotId(), std::nullopt);
    EXPECT_EQ(empty.detail().editor(), nullptr) << "the placeholder shows";
}

TEST_F(ActionButtonSectionTest, AddingAppendsAnEmptySlotAndKeepsTheSelection) {
    store({slot("a")});
    varomint::ActionButtonSettingsSection section(ControlCenterTest::store());
    section.selectSlot(QStringLiteral("a"));
    section.addSlot();
    section.addSlot();
    settle();
    const QList<varomint::ActionButtonItem> buttons = ControlCenterTest::store().get(K::actionButtonConfiguration()).buttons;
    ASSERT_EQ(buttons.size(), 3);
    for (const varomint::ActionButtonItem& added : buttons.mid(1)) {
        EXPECT_TRUE(added.action.is<varomint::ActionButtonAction::None>());
        EXPECT_TRUE(added.sfSymbol.isEmpty());
        EXPECT_TRUE(added.showsInControlPanel);
        EXPECT_TRUE(added.confirmsDestructiveAction);
        EXPECT_FALSE(added.isPriority);
        EXPECT_EQ(added.id.size(), 36) << "a full UUID";
    }
    EXPECT_NE(buttons.at(1).id, buttons.at(2).id);
    EXPECT_EQ(section.editingSlotId(), "a");
    EXPECT_NE(section.slotList().rowFor(buttons.at(2).id), nullptr) << "the list shows the new slot at once";
}

// Deleting clears the selection only when the selected slot goes; the editor follows.
TEST_F(ActionButtonSectionTest, DeletingTheSelectedSlotLeavesNothingSelected) {
    const struct {
        const char* name;
        QList<qsizetype> offsets;
        std::optional<QString> selection;
        QStringList left;
    } cases[] = {
        {"another slot", {2}, "b", {"a", "b"}},
        {"the selected slot", {1}, std::nullopt, {"a", "c"}},
        {"several with the selected", {0, 1}, std::nullopt, {"c"}},
        {"outside the list", {7}, "b", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store({slot("a"), slot("b"), slot("c")});
        varomint::ActionButtonSettingsSection section(ControlCenterTest::store());
        section.selectSlot(QStringLiteral("b"));
        section.deleteSlots(c.offsets);
        settle();
        EXPECT_EQ(storedIds(), c.left);
        EXPECT_EQ(section.editingSlotId(), c.selection);
        EXPECT_EQ(section.detail().editor() != nullptr, c.selection.has_value());
    }
}

TEST_F(ActionButtonSectionTest, ASlotGoneByAnotherPathShowsThePlaceholderAndDuplicatesFindTheFirst) {
    store({slot("a"), slot("b")});
    varomint::ActionButtonSettingsSection section(ControlCenterTest::store());
    section.selectSlot(QStringLiteral("b"));
    settle();
    ASSERT_NE(section.detail().editor(), nullptr);
    store({slot("a")});
    settle();
    EXPECT_EQ(section.detail().editor(), nullptr);

    varomint::ActionButtonConfiguration twins;
    twins.buttons = {slot("x"), slot("a"), slot("a")};
    EXPECT_EQ(varomint::ActionButtonSettingsSection::slotIndex(twins, QStringLiteral("a")), 1);
    EXPECT_EQ(varomint::ActionButtonSettingsSection::slotIndex(twins, std::nullopt), std::nullopt);
}

class DrawerAppsTest : public ControlCenterTest {
protected:
    static DockItem app(const char* id, const char* name) {
        return DockItem::App{.bundleIdentifier = QString::fromLatin1(id), .name = QString::fromLatin1(name),
                             .customIconPath = std::nullopt, .applicationPath = std::nullopt};
    }
    QStringList storedNames() {
        QStringList names;
        for (const DockItem& item : store().get(K::drawerApps())) names << item.displayName();
        return names;
    }
};

// The menu's first entry is the system's file manager under its own name; without one, none.
TEST_F(DrawerAppsTest, TheFileManagerEntryNamesTheSystemsFileManager) {
    sim.workspace().setFileManager(QStringLiteral("org.example.Files"));
    sim.workspace().setInstalledApplication(
        QStringLiteral("org.example.Files"),
        QStringLiteral(VAROMINT_FIXTURES_DIR "/linux-applications/data/applications/org.example.Files.desktop"));
    varomint::DrawerAppsSettingsSection section(store());
    std::unique_ptr<QMenu> menu = section.addMenu().buildMenu();
    ASSERT_EQ(titles(*menu), (QStringList{"Files", "Browse Apps..."}));
    menu->actions().front()->trigger();
    settle();
    ASSERT_EQ(store().get(K::drawerApps()).size(), 1);
    EXPECT_EQ(store().get(K::drawerApps()).front().id(), QStringLiteral("app:org.example.Files"));

    sim.workspace().setFileManager(std::nullopt);
    EXPECT_EQ(titles(*section.addMenu().buildMenu()), QStringList{"Browse Apps..."});
}

TEST_F(DrawerAppsTest, TheFinderEntryAddedTwiceLeavesOneEntryAndTheMenuOffersOnlyApplications) {
    varomint::DrawerAppsSettingsSection section(store());
    EXPECT_TRUE(section.showsEmptyState());
    std::unique_ptr<QMenu> menu = section.addMenu().buildMenu();
    ASSERT_EQ(titles(*menu), (QStringList{"Finder", "Browse Apps..."}));
    menu->actions().front()->trigger();
    section.addMenu().buildMenu()->actions().front()->trigger();
    settle();
    EXPECT_EQ(storedNames(), QStringList{"Finder"});
    EXPECT_FALSE(section.showsEmptyState());
    EXPECT_EQ(section.selectedAppId(), std::nullopt) << "adding selects nothing";
}

TEST_F(DrawerAppsTest, RemovingTheSelectedAppClearsTheDetailsAndDeletingOthersKeepsThem) {
    store().set(K::drawerApps(), QList<DockItem>{app("com.a", "A"), app("com.b", "B"), app("", "Loose  Name")});
    varomint::DrawerAppsSettingsSection section(store());
    section.selectApp(DockItem(app("com.b", "B")).id());
    section.deleteDrawerApps({0});
    settle();
    EXPECT_EQ(storedNames(), (QStringList{"B", "Loose  Name"}));
    ASSERT_TRUE(section.selectedApp());
    EXPECT_EQ(section.selectedApp()->displayName(), "B");

    section.removeDrawerApp(app("com.b", "B"));
    settle();
    EXPECT_EQ(storedNames(), QStringList{"Loose  Name"});
    EXPECT_EQ(section.selectedAppId(), std::nullopt);

    // An application without a bundle identifier shows the key the drawer knows it by.
    section.selectApp(DockItem(app("", "Loose  Name")).id());
    settle();
    const auto rows = section.detail().findChildren<corvalle::SettingsInfoRow*>();
    EXPECT_EQ(rows.size(), 1);
}

TEST_F(DrawerAppsTest, TheTrashButtonClosesTheRowsUpOnASpringUnderTheAnimationSpeed) {
    struct Case {
        double speed;
        bool selected;  // the trash button shows for the selected app
        bool animates;
    };
    for (const auto& [speed, selected, animates] :
         {Case{1.0, false, true}, Case{1.0, true, true}, Case{4.0, true, false}}) {
        SCOPED_TRACE(testing::Message() << speed << (selected ? " selected" : ""));
        store().set(K::globalAnimationSpeed(), speed);
        store().set(K::drawerApps(), QList<DockItem>{app("com.a", "A"), app("com.b", "B")});
        varomint::DrawerAppsSettingsSection section(store());
        section.resize(700, 400);
        section.show();
        settle();
        corvalle::SettingsReorderableList& list = section.appList().list();
        const QString b = DockItem(app("com.b", "B")).id();
        const QPointer<QWidget> rowB = list.rowFor(b);
        const int aTop = list.restingTopOf(DockItem(app("com.a", "A")).id());
        ASSERT_GT(rowB->y(), aTop);
        if (selected) section.selectApp(DockItem(app("com.a", "A")).id());
        section.removeDrawerApp(app("com.a", "A"));
        QApplication::processEvents();
        ASSERT_EQ(list.rowFor(b), rowB.data());
        EXPECT_EQ(list.restingTopOf(b), aTop);
        EXPECT_EQ(rowB->y() == aTop, !animates);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_EQ(rowB->y(), aTop);
    }
}

TEST_F(DrawerAppsTest, ANonApplicationItemShowsNoBundleRow) {
    const DockItem folder = DockItem::Folder{.path = QStringLiteral("/tmp/x"), .name = QStringLiteral("x"), .customIconPath = std::nullopt};
    store().set(K::drawerApps(), QList<DockItem>{folder});
    varomint::DrawerAppsSettingsSection section(store());
    section.selectApp(folder.id());
    settle();
    EXPECT_TRUE(section.detail().findChildren<corvalle::SettingsInfoRow*>().isEmpty());
}

TEST_F(ControlCenterTest, TheFullAddMenuOffersEveryKindAndEachLinkIsAnItemOfItsOwn) {
    QList<DockItem> added;
    varomint::SettingsAddItemMenu menu(QStringLiteral("Add Item"), true, [&added](const DockItem& d) { added << d; });
    std::unique_ptr<QMenu> built = menu.buildMenu();
    ASSERT_EQ(titles(*built),
              (QStringList{"Finder", "Browse Apps...", "Folder...", "File...", "URL", "-", "Separator", "Spacer"}));
    for (const int entry : {4, 4, 6, 6, 7})
        built->actions().at(entry)->trigger();
    ASSERT_EQ(added.size(), 5);
    EXPECT_NE(added.at(0).id(), added.at(1).id()) << "two links, two addresses";
    EXPECT_TRUE(added.at(2).is<DockItem::Separator>());
    EXPECT_NE(added.at(2).id(), added.at(3).id());
    EXPECT_TRUE(added.at(4).is<DockItem::Spacer>());
}

// A list without a delete action offers no removal at all; with one, a row asks for the offset of
// the first item with its id as the list holds it at that moment.
TEST_F(ControlCenterTest, ReorderableListDeletesByTheFirstCurrentOffsetOfTheId) {
    QStringList items{"a", "b", "a"};
    QList<QList<qsizetype>> asked;
    const auto list = [&](bool deletable) {
        return std::make_unique<varomint::ReorderableList>(varomint::ReorderableList::Fields{
            .items = {.get = [&] { return items; }, .set = [&](const QStringList& v) { items = v; }},
            .selection = {},
            .onDelete = deletable ? std::function<void(const QList<qsizetype>&)>(
                                        [&](const QList<qsizetype>& o) { asked << o; })
                                  : nullptr,
            .showChevron = false,
            .rowContent = nullptr});
    };
    auto readOnly = list(false);
    EXPECT_EQ(readOnly->contextMenu("b"), nullptr);
    readOnly->deleteRow("b");
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(readOnly->rowFor("b")->trailing(), corvalle::RowTrailing::nothing);

    auto deletable = list(true);
    deletable->rowFor("b")->setHovered(true);
    EXPECT_EQ(deletable->rowFor("b")->trailing(), corvalle::RowTrailing::deleteButton);
    items = {"c", "b", "a"};  // changed since the rows were built
    deletable->deleteRow("a");
    deletable->contextMenu("b")->actions().front()->trigger();
    deletable->deleteRow("gone");
    EXPECT_EQ(asked, (QList<QList<qsizetype>>{{2}, {1}}));

    // The delete key removes the selected row only.
    std::optional<QString> selected;
    auto withSelection = std::make_unique<varomint::ReorderableList>(varomint::ReorderableList::Fields{
        .items = {.get = [&] { return items; }, .set = [&](const QStringList& v) { items = v; }},
        .selection = {.get = [&] { return selected; }, .set = [&](const std::optional<QString>& id) { selected = id; }},
        .onDelete = [&](const QList<qsizetype>& o) { asked << o; },
        .showChevron = false,
        .rowContent = nullptr});
    keyboard::press(*withSelection, Qt::Key_Delete);
    EXPECT_EQ(asked.size(), 2) << "nothing selected";
    selected = QStringLiteral("b");
    keyboard::press(*withSelection, Qt::Key_Delete);
    EXPECT_EQ(asked.back(), QList<qsizetype>{1});
}

}  // namespace
}  // namespace settingscontrolcenter_test
