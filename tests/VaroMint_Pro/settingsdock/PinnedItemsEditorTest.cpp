#include "DockPageTestFixture.h"

#include "Corvalle/controls/SettingsPicker.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/dockmodel/DockSettingsKeys.h"
#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"
#include "VaroMint_Pro/settingspages/SettingsListAddMenu.h"
#include "VaroMint_Pro/settingspages/dock/DockSettingsPage.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemEdits.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemInspector.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemRow.h"
#include "VaroMint_Pro/settingspages/dock/PinnedItemsEditor.h"
#include "VaroMint_Pro/ui/ResolvedAccentColor.h"
#include "support/KeyEvents.h"
#include "support/PointerEvents.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include <functional>

#include <gtest/gtest.h>

namespace settingsdock_test {
namespace {

using varomint::DockConfiguration;
using varomint::DockItem;
using varomint::DockProfile;
using varomint::DockZoneEdge;
using varomint::DockZonePlacement;
using varomint::PinnedItemsEditor;
namespace K = varomint::SettingsKeys;

DockItem app(const char* key) { return appItem(key, key); }
DockItem boundary(DockZoneEdge edge) { return DockItem(DockItem::ZoneBoundary{edge}); }

QStringList idsOf(const QList<DockItem>& items) {
    QStringList out;
    for (const DockItem& item : items) out << item.id();
    return out;
}

class PinnedItemsEditorTest : public DockPageTest {
protected:
    ~PinnedItemsEditorTest() override { editor.reset(); }
    PinnedItemsEditor& open(const QList<DockItem>& items) {
        store().setProfiles({DockProfile(QStringLiteral("work"), QStringLiteral("Work"), DockConfiguration{items})});
        page = std::make_unique<varomint::DockSettingsPage>(nullptr, store(), dockProfiles.screenMemory());
        page->setSelectedProfileId(QStringLiteral("work"));
        editor = std::make_unique<PinnedItemsEditor>(*page);
        editor->resize(640, 420);
        editor->show();
        settle();
        return *editor;
    }
    QStringList stored() { return idsOf(page->selectedConfiguration().pinnedItems); }
    // Drags the row of `id` over the row of each of `over` in turn and lets go.
    void drag(const QString& id, const QStringList& over) {
        corvalle::SettingsReorderableList* list = editor->list();
        list->beginDrag(id);
        for (const QString& target : over) list->dragEntered(target);
        list->endDrag();
        settle();
    }

    std::unique_ptr<PinnedItemsEditor> editor;
};

TEST_F(PinnedItemsEditorTest, AListOfOnlyBoundariesShowsTheEmptyStateAndDeletingTheLastItemDoesToo) {
    PinnedItemsEditor& shown = open({boundary(DockZoneEdge::leading), boundary(DockZoneEdge::trailing)});
    EXPECT_TRUE(shown.listedIds().isEmpty());
    ASSERT_NE(shown.emptyState(), nullptr);
    EXPECT_TRUE(shown.emptyState()->isVisible());
    const auto labels = shown.emptyState()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->text(), "No items");

    store().itemEdits().replaceConfiguration(QStringLiteral("work"), DockConfiguration{{boundary(DockZoneEdge::leading), app("mail")}});
    settle();
    EXPECT_FALSE(shown.emptyState()->isVisible());
    shown.deleteRow(QStringLiteral("app:mail"));
    settle();
    EXPECT_EQ(stored(), (QStringList{"zoneBoundary:leading"}));
    EXPECT_TRUE(shown.emptyState()->isVisible());
}

TEST_F(PinnedItemsEditorTest, RowsCloseUpOverADeletedRowOnASpringUnderTheAnimationSpeed) {
    struct Case {
        const char* name;
        double speed;
        void (*remove)(PinnedItemsEditor&);
        bool animates;
    };
    const Case cases[] = {
        {"the row's remove control", 1, [](PinnedItemsEditor& e) { e.deleteRow(QStringLiteral("app:notes")); }, true},
        {"the row's remove control, quicker", 2, [](PinnedItemsEditor& e) { e.deleteRow(QStringLiteral("app:notes")); }, true},
        {"the header's trash", 1, [](PinnedItemsEditor& e) { e.deleteInspectedItem(QStringLiteral("app:notes")); }, true},
        {"no animation", 4, [](PinnedItemsEditor& e) { e.deleteRow(QStringLiteral("app:notes")); }, false},
        {"no animation, the header's trash", 4,
         [](PinnedItemsEditor& e) { e.deleteInspectedItem(QStringLiteral("app:notes")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults().set(K::globalAnimationSpeed(), c.speed);
        editor.reset();
        PinnedItemsEditor& shown = open({app("mail"), app("notes"), app("safari")});
        const QPointer<QWidget> safari = shown.rowFor("app:safari");
        ASSERT_FALSE(safari.isNull());
        const int notesTop = shown.list()->restingTopOf(QStringLiteral("app:notes"));
        const int safariTop = safari->y();
        ASSERT_GT(safariTop, notesTop);
        c.remove(shown);
        sim.processQtEvents();
        EXPECT_EQ(stored(), (QStringList{"app:mail", "app:safari"}));
        // The row that stays is the same row, carried to the deleted one's place.
        ASSERT_EQ(shown.rowFor("app:safari"), safari.data());
        EXPECT_EQ(shown.list()->restingTopOf(QStringLiteral("app:safari")), notesTop);
        EXPECT_EQ(safari->y() == notesTop, !c.animates);
        settle();
        EXPECT_EQ(safari->y(), notesTop);
    }
}

TEST_F(PinnedItemsEditorTest, AnEdgeChangeCarriesTheRowsToTheirNewPlacesUnderTheAnimationSpeed) {
    defaults().set(K::dockStyle(), varomint::DockStyle::taskbar);
    for (const auto& [speed, animates] : {std::pair{1.0, true}, std::pair{4.0, false}}) {
        SCOPED_TRACE(speed);
        defaults().set(K::globalAnimationSpeed(), speed);
        editor.reset();
        PinnedItemsEditor& shown = open({app("mail"), app("notes"), app("safari")});
        page->setSelectedItemId(QStringLiteral("app:mail"));
        settle();
        const QPointer<QWidget> mail = shown.rowFor("app:mail");
        const int safariTop = shown.list()->restingTopOf(QStringLiteral("app:safari"));
        ASSERT_TRUE(shown.inspector() && shown.inspector()->itemZonePicker());
        QComboBox* edge = shown.inspector()->itemZonePicker()->menu();
        ASSERT_EQ(edge->currentIndex(), int(DockZonePlacement::center));
        keyboard::press(*edge, Qt::Key_Down);  // to "Trailing"
        sim.processQtEvents();
        EXPECT_EQ(shown.listedIds(), (QStringList{"app:notes", "app:safari", "app:mail"}));
        ASSERT_EQ(shown.rowFor("app:mail"), mail.data());
        EXPECT_EQ(shown.list()->restingTopOf(QStringLiteral("app:mail")), safariTop);
        EXPECT_EQ(mail->y() == safariTop, !animates);
        settle();
        EXPECT_EQ(mail->y(), safariTop);
        EXPECT_EQ(page->selectedItemId(), QStringLiteral("app:mail"));
    }
}

TEST_F(PinnedItemsEditorTest, TheSelectedRowIsTintedWithTheSettingsAccent) {
    PinnedItemsEditor& shown = open({app("mail"), app("safari")});
    page->setSelectedItemId(QStringLiteral("app:safari"));
    settle();
    QColor wanted = varomint::resolvedAccentColor();
    wanted.setAlphaF(PinnedItemsEditor::kSelectionOpacity);
    EXPECT_EQ(shown.rowFor("app:safari")->listRowBackground(), wanted);
    EXPECT_EQ(shown.rowFor("app:mail")->listRowBackground().alpha(), 0);

    defaults().set(K::customAccentColor(), varomint::CodableColor{.red = 1, .green = 0.5, .blue = 0});
    settle();
    const QColor custom = shown.rowFor("app:safari")->listRowBackground();
    EXPECT_EQ(custom.red(), 255);
    EXPECT_EQ(custom.green(), 128);
    EXPECT_EQ(custom.blue(), 0);
    EXPECT_NEAR(custom.alphaF(), PinnedItemsEditor::kSelectionOpacity, 0.01);

    // A click on a row selects it.
    pointer::click(*shown.rowFor("app:mail"), QPointF(5, 5));
    EXPECT_EQ(page->selectedItemId(), QStringLiteral("app:mail"));
}

TEST_F(PinnedItemsEditorTest, DeletingClearsTheSelectionOnlyWhenItGoes) {
    struct Case {
        const char* name;
        std::function<void(PinnedItemsEditor&)> remove;
        QStringList left;
        std::optional<QString> selectedAfter;
    };
    const QList<Case> cases{
        {"the list's delete command on the selected row", [](PinnedItemsEditor& e) { e.deleteItems({1}); },
         {"app:mail", "app:notes"}, std::nullopt},
        {"the list's delete command on another row", [](PinnedItemsEditor& e) { e.deleteItems({0}); },
         {"app:safari", "app:notes"}, QStringLiteral("app:safari")},
        {"offsets outside the list", [](PinnedItemsEditor& e) { e.deleteItems({-1, 3, 40}); },
         {"app:mail", "app:safari", "app:notes"}, QStringLiteral("app:safari")},
        {"the row's remove control on another row", [](PinnedItemsEditor& e) { e.deleteRow(QStringLiteral("app:notes")); },
         {"app:mail", "app:safari"}, QStringLiteral("app:safari")},
        {"the row's remove control on the selected row",
         [](PinnedItemsEditor& e) { e.deleteRow(QStringLiteral("app:safari")); }, {"app:mail", "app:notes"}, std::nullopt},
        {"the inspector's trash", [](PinnedItemsEditor& e) { e.deleteInspectedItem(QStringLiteral("app:safari")); },
         {"app:mail", "app:notes"}, std::nullopt},
        {"the delete key", [](PinnedItemsEditor& e) {
             keyboard::press(e, Qt::Key_Backspace);
         }, {"app:mail", "app:notes"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinnedItemsEditor& shown = open({app("mail"), app("safari"), app("notes")});
        page->setSelectedItemId(QStringLiteral("app:safari"));
        settle();
        ASSERT_NE(shown.inspectorPane(), nullptr);
        c.remove(shown);
        settle();
        EXPECT_EQ(stored(), c.left);
        EXPECT_EQ(shown.listedIds(), c.left);
        EXPECT_EQ(page->selectedItemId(), c.selectedAfter);
        EXPECT_EQ(shown.inspectorPane() == nullptr, !c.selectedAfter.has_value());
        EXPECT_EQ(shown.placeholder()->isVisible(), !c.selectedAfter.has_value()) << "\"Select an item to configure\"";
    }
}

TEST_F(PinnedItemsEditorTest, DraggingMovesAcrossZonesWhileTheBoundariesStay) {
    const QList<DockItem> zones{app("l1"), boundary(DockZoneEdge::leading), app("c1"), app("c2"),
                                boundary(DockZoneEdge::trailing), app("t1"), app("t2")};
    struct Case {
        const char* name;
        QString dragged;
        QStringList over;
        QStringList stored;
    };
    const QList<Case> cases{
        {"the last centre item onto the first trailing one", "app:c2", {"app:t1"},
         {"app:l1", "zoneBoundary:leading", "app:c1", "zoneBoundary:trailing", "app:t1", "app:c2", "app:t2"}},
        {"past the last row", "app:c1", {"app:c2", "app:t1", "app:t2"},
         {"app:l1", "zoneBoundary:leading", "app:c2", "zoneBoundary:trailing", "app:t1", "app:t2", "app:c1"}},
        {"a trailing item up into the leading zone", "app:t2", {"app:t1", "app:c2", "app:c1", "app:l1"},
         {"app:t2", "app:l1", "zoneBoundary:leading", "app:c1", "app:c2", "zoneBoundary:trailing", "app:t1"}},
        {"up within the centre", "app:c2", {"app:c1"},
         {"app:l1", "zoneBoundary:leading", "app:c2", "app:c1", "zoneBoundary:trailing", "app:t1", "app:t2"}},
        {"down past the last centre item: before the first trailing one", "app:c1", {"app:c2"},
         {"app:l1", "zoneBoundary:leading", "app:c2", "zoneBoundary:trailing", "app:c1", "app:t1", "app:t2"}},
    };
    defaults().set(K::dockStyle(), varomint::DockStyle::taskbar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinnedItemsEditor& shown = open(zones);
        drag(c.dragged, c.over);
        EXPECT_EQ(stored(), c.stored);
        QStringList listed = c.stored;
        listed.removeIf([](const QString& id) { return id.startsWith("zoneBoundary:"); });
        EXPECT_EQ(shown.listedIds(), listed);
        // The moved row marks the zone it came to.
        const DockZonePlacement zone =
            DockConfiguration::zonePlacement(page->selectedConfiguration().pinnedItems, c.dragged);
        ASSERT_NE(shown.rowFor(c.dragged), nullptr);
        EXPECT_EQ(shown.rowFor(c.dragged)->zone(), zone);
    }
}

TEST_F(PinnedItemsEditorTest, WithoutEdgesEveryRowStandsInTheCentre) {
    const QList<DockItem> zones{app("l1"), boundary(DockZoneEdge::leading), app("c1"), boundary(DockZoneEdge::trailing),
                                app("t1")};
    defaults().set(K::dockStyle(), varomint::DockStyle::floating);
    defaults().set(K::forceIdealIconSize(), false);
    PinnedItemsEditor& shown = open(zones);
    ASSERT_FALSE(page->edgeZonesAvailable());
    for (const QString& id : shown.listedIds()) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(shown.rowFor(id)->zoneMark(), nullptr);
    }
    // Edges that come to apply show on the rows at once.
    defaults().set(K::forceIdealIconSize(), true);
    settle();
    ASSERT_NE(shown.rowFor("app:l1"), nullptr);
    EXPECT_EQ(shown.rowFor("app:l1")->zone(), DockZonePlacement::leading);
    EXPECT_EQ(shown.rowFor("app:c1")->zone(), DockZonePlacement::center);
    EXPECT_EQ(shown.rowFor("app:t1")->zone(), DockZonePlacement::trailing);
}

TEST_F(PinnedItemsEditorTest, RowsOpenForAnItemAddedFromTheMenuUnderTheAnimationSpeed) {
    // A separator ends the centre zone: the trailing row below it makes room.
    defaults().set(K::dockStyle(), varomint::DockStyle::taskbar);
    for (const auto& [speed, animates] : {std::pair{1.0, true}, std::pair{4.0, false}}) {
        SCOPED_TRACE(speed);
        defaults().set(K::globalAnimationSpeed(), speed);
        editor.reset();
        PinnedItemsEditor& shown = open({app("mail"), boundary(DockZoneEdge::trailing), app("notes")});
        const QPointer<QWidget> notes = shown.rowFor("app:notes");
        const int notesTop = notes->y();
        const std::unique_ptr<QMenu> menu = shown.addMenu()->buildMenu();
        const QList<QAction*> entries = menu->actions();
        const auto separator = std::ranges::find_if(entries, [](QAction* a) { return a->text() == "Separator"; });
        ASSERT_NE(separator, entries.end());
        (*separator)->trigger();
        sim.processQtEvents();
        ASSERT_EQ(shown.listedIds().size(), 3);
        EXPECT_TRUE(shown.listedIds()[1].startsWith("separator:"));
        ASSERT_EQ(shown.rowFor("app:notes"), notes.data());
        const int opened = shown.list()->restingTopOf(QStringLiteral("app:notes"));
        EXPECT_GT(opened, notesTop);
        EXPECT_EQ(notes->y() == opened, !animates);
        settle();
        EXPECT_EQ(notes->y(), opened);
    }
}

// Making a group opens room before the trailing zone; moving an app into a group closes its
// place up while the group's row is built anew. Ungrouping is not animated.
TEST_F(PinnedItemsEditorTest, GroupEditsCarryTheRowsOnTheGroupSpringUnderTheAnimationSpeed) {
    defaults().set(K::dockStyle(), varomint::DockStyle::taskbar);
    const DockItem work = DockItem::AppGroup{.id = QStringLiteral("G"), .name = QStringLiteral("Work"),
                                             .items = {app("safari")}, .customIconPath = std::nullopt};
    const DockItem pair = DockItem::AppGroup{.id = QStringLiteral("P"), .name = QStringLiteral("Pair"),
                                             .items = {app("maps"), app("music")}, .customIconPath = std::nullopt};
    struct Case {
        const char* name;
        QList<DockItem> items;
        std::function<void(varomint::PinnedItemEdits&)> edit;
        QString watched;  // a row that stays and moves
        QString landsOn;  // where it comes to rest: that row's former place, or below it
        bool below;
        bool animatesAtOne;
    };
    const QList<Case> cases{
        {"a new group", {app("mail"), boundary(DockZoneEdge::trailing), app("notes")},
         [](varomint::PinnedItemEdits& e) { e.addAppGroup({app("books")}); }, "app:notes", "app:notes", true, true},
        {"an app moved into a group", {work, app("mail"), app("notes")},
         [work](varomint::PinnedItemEdits& e) { e.moveAppIntoGroup(QStringLiteral("mail"), work); }, "app:notes",
         "app:mail", false, true},
        {"a group dissolved", {pair, app("notes")},
         [pair](varomint::PinnedItemEdits& e) { e.ungroupAppGroup(pair); }, "app:notes", "app:notes", true, false},
    };
    for (const Case& c : cases) {
        for (const double speed : {1.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << speed);
            defaults().set(K::globalAnimationSpeed(), speed);
            editor.reset();
            PinnedItemsEditor& shown = open(c.items);
            const QPointer<QWidget> watched = shown.rowFor(c.watched);
            ASSERT_FALSE(watched.isNull());
            const int before = watched->y();
            const int former = shown.list()->restingTopOf(c.landsOn);
            varomint::PinnedItemEdits edits(*page);
            c.edit(edits);
            sim.processQtEvents();
            ASSERT_EQ(shown.rowFor(c.watched), watched.data()) << "the row that stays is the same row";
            const int rest = shown.list()->restingTopOf(c.watched);
            if (c.below) EXPECT_GT(rest, former);
            else EXPECT_EQ(rest, former);
            EXPECT_EQ(watched->y() == before, c.animatesAtOne && speed == 1.0);
            settle();
            EXPECT_EQ(watched->y(), rest);
        }
    }
}

TEST_F(PinnedItemsEditorTest, ASeparatorFromTheAddMenuJoinsTheListAtOnce) {
    PinnedItemsEditor& shown = open({app("mail")});
    ASSERT_NE(shown.addMenu(), nullptr);
    EXPECT_EQ(shown.addMenu()->title(), "Add Item");
    const std::unique_ptr<QMenu> menu = shown.addMenu()->buildMenu();
    const QList<QAction*> entries = menu->actions();
    const auto separator = std::ranges::find_if(entries, [](QAction* a) { return a->text() == "Separator"; });
    ASSERT_NE(separator, entries.end());
    (*separator)->trigger();
    settle();
    ASSERT_EQ(shown.listedIds().size(), 2);
    EXPECT_TRUE(shown.listedIds().last().startsWith("separator:"));
    ASSERT_NE(shown.rowFor(shown.listedIds().last()), nullptr);
    EXPECT_EQ(shown.rowFor(shown.listedIds().last())->titleText(), "Separator");
}

TEST_F(PinnedItemsEditorTest, TheInspectorHeaderNamesTheItem) {
    struct Case {
        const char* name;
        DockItem item;
        QString title;
        QString type;
    };
    const QList<Case> cases{
        {"a stack no library holds", DockItem(DockItem::WidgetStackReference{QStringLiteral("nowhere")}), "Widget Stack",
         "Widget Stack"},
        {"a separator", DockItem(DockItem::Separator{QStringLiteral("s1")}), "Separator", "Separator"},
        {"the running apps anchor", DockItem(DockItem::RunningAppsAnchor{}), "Running Apps & Minimized Windows",
         "Running Apps"},
        {"an app", app("mail"), "mail", "App"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinnedItemsEditor& shown = open({c.item});
        EXPECT_TRUE(shown.placeholder()->isVisible());
        page->setSelectedItemId(c.item.id());
        settle();
        ASSERT_NE(shown.inspectorTitle(), nullptr);
        EXPECT_EQ(shown.inspectorTitleText(), c.title);
        EXPECT_EQ(shown.inspectorType()->text(), c.type);
        EXPECT_NE(shown.inspector(), nullptr);
    }
}

}  // namespace
}  // namespace settingsdock_test
