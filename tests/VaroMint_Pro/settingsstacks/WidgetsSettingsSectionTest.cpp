#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/dockmodel/DockProfileManager.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/widgets/marketplace/WidgetMarketplace.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsReorderableRow.h"
#include "Corvalle/controls/SettingsTextField.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetStackInlineEditor.h"
#include "VaroMint_Pro/settingspages/widgets/WidgetsSettingsSection.h"
#include "support/KeyEvents.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace settingsstacks_test {
namespace {

using namespace varomint;

TEST(WidgetsSettingsSectionTest, OnlyATargetNamingAListedStackOpensItsEditor) {
    platform::test::SimScope sim;
    DockProfileManager profiles(Defaults::standard());
    WidgetMarketplace marketplace(Defaults::standard());
    const QString listed = profiles.stackEdits().createWidgetStack().id;
    const std::pair<std::optional<QString>, bool> cases[] = {
        {std::nullopt, false},
        {QStringLiteral("widgets.stack."), false},
        {QStringLiteral("widgets.stack.gone"), false},
        {QStringLiteral("widgets.stack.default-trash"), false},
        {QStringLiteral("widgets.autoReturn"), false},
        {QStringLiteral("widgets.stack.") + listed, true},
    };
    for (const auto& [target, opens] : cases) {
        WidgetsSettingsSection section(profiles, marketplace);
        section.openStackForScrollTarget(target);
        EXPECT_EQ(section.editingStackId() == listed, opens) << target.value_or("none").toStdString();
        EXPECT_EQ(section.selection() == listed, opens);
        EXPECT_EQ(section.editor() != nullptr, opens);
    }
}

TEST(WidgetsSettingsSectionTest, AddStackTwiceMakesUniqueNamesAndTheCloseButtonKeepsTheSelection) {
    platform::test::SimScope sim;
    DockProfileManager profiles(Defaults::standard());
    WidgetMarketplace marketplace(Defaults::standard());
    WidgetsSettingsSection section(profiles, marketplace);
    section.createStack();
    const QString first = *section.editingStackId();
    section.createStack();
    const QString second = *section.editingStackId();
    EXPECT_EQ(profiles.widgetStackConfig(first)->displayName(), "New Stack");
    EXPECT_EQ(profiles.widgetStackConfig(second)->displayName(), "New Stack 2");
    EXPECT_EQ(section.selection(), second);
    section.closeEditor();
    EXPECT_EQ(section.editor(), nullptr);
    EXPECT_EQ(section.selection(), second);
    section.select(second);  // the same row again does not reopen it
    EXPECT_EQ(section.editor(), nullptr);
    // Deleted elsewhere while open: the editor goes and the selection is cleared.
    section.select(first);
    ASSERT_NE(section.editor(), nullptr);
    profiles.stackEdits().deleteWidgetStack(first);
    EXPECT_EQ(section.editor(), nullptr);
    EXPECT_EQ(section.selection(), std::nullopt);
}

TEST(WidgetsSettingsSectionTest, ThePlacementLineCountsTopLevelItemsOfEveryProfile) {
    platform::test::SimScope sim;
    DockProfileManager profiles(Defaults::standard());
    WidgetMarketplace marketplace(Defaults::standard());
    WidgetsSettingsSection section(profiles, marketplace);
    WidgetStackConfig stack = profiles.stackEdits().createWidgetStack();
    stack.slotSize = WidgetStackSlotSize::double_;
    stack.widgetInstances = {{.id = "a", .typeId = "clock"}, {.id = "b", .typeId = "battery"}};
    profiles.stackEdits().addWidgetStack(stack);
    const auto placedIn = [&](int count) {
        QList<DockProfile> list;
        for (int i = 0; i < count; ++i) {
            DockProfile profile(QString::number(i), QString::number(i), {});
            profile.configuration.pinnedItems = {DockItem::WidgetStackReference{stack.id}};
            profile.isEnabled = i % 2 == 0;  // disabled ones count too
            list.append(profile);
        }
        if (list.isEmpty()) list.append(DockProfile(QStringLiteral("x"), QStringLiteral("x"), {}));
        profiles.setProfiles(list);
        return section.placementSummary(*profiles.widgetStackConfig(stack.id));
    };
    EXPECT_EQ(placedIn(0), "Double · 2 widgets");
    EXPECT_EQ(placedIn(1), "Double · 2 widgets · 1 dock profile");
    EXPECT_EQ(placedIn(4), "Double · 2 widgets · 4 dock profiles");
}

// The library's ids but the built-in Trash stack's, which the list never shows.
QStringList libraryIds(const DockProfileManager& profiles) {
    QStringList ids;
    for (const WidgetStackConfig& stack : profiles.widgetStackLibrary())
        if (stack.id != QLatin1String("default-trash")) ids.append(stack.id);
    return ids;
}

bool holdsTrash(const DockProfileManager& profiles) { return profiles.widgetStackConfig("default-trash").has_value(); }

// Four stacks of the user's and the built-in Trash stack.
class WidgetsSettingsListTest : public ::testing::Test {
protected:
    WidgetsSettingsListTest() {
        for (const QString& builtIn : libraryIds(profiles)) profiles.stackEdits().deleteWidgetStack(builtIn);
        for (int i = 0; i < 4; ++i) ids.append(profiles.stackEdits().createWidgetStack().id);
    }
    // The section on screen at the animation speed `speed`.
    std::unique_ptr<WidgetsSettingsSection> shownAt(double speed) {
        Defaults::standard().set(varomint::SettingsKeys::globalAnimationSpeed(), speed);
        auto section = std::make_unique<WidgetsSettingsSection>(profiles, marketplace);
        section->resize(700, 900);
        section->show();
        sim.processQtEvents();
        return section;
    }

    platform::test::SimScope sim;
    DockProfileManager profiles{Defaults::standard()};
    WidgetMarketplace marketplace{Defaults::standard()};
    QStringList ids;
};

TEST_F(WidgetsSettingsListTest, DraggingARowMovesThatStackInTheLibraryAndTheTrashStackStays) {
    ASSERT_TRUE(holdsTrash(profiles));
    WidgetsSettingsSection section(profiles, marketplace);
    ASSERT_NE(section.stackList(), nullptr);
    EXPECT_EQ(section.listedStackIds(), ids);
    EXPECT_EQ(section.stackList()->rowFor(ids[0])->trailing(), corvalle::RowTrailing::chevron);
    corvalle::SettingsReorderableList& list = section.stackList()->list();
    // The first stack dragged over the next two rows, then the last one up to the top.
    list.beginDrag(ids[0]);
    list.dragEntered(ids[1]);
    list.dragEntered(ids[2]);
    list.endDrag();
    const QStringList down = {ids[1], ids[2], ids[0], ids[3]};
    EXPECT_EQ(section.listedStackIds(), down);
    EXPECT_EQ(libraryIds(profiles), down);
    list.beginDrag(ids[3]);
    list.dragEntered(ids[1]);
    list.endDrag();
    const QStringList up = {ids[3], ids[1], ids[2], ids[0]};
    EXPECT_EQ(libraryIds(profiles), up);
    EXPECT_TRUE(holdsTrash(profiles));
    DockProfileManager reread(Defaults::standard());
    EXPECT_EQ(libraryIds(reread), up) << "each move is stored";
}

TEST_F(WidgetsSettingsListTest, DeletingSeveralRowsDeletesExactlyThoseAndClosesTheirEditor) {
    WidgetsSettingsSection section(profiles, marketplace);
    section.select(ids[2]);
    ASSERT_NE(section.editor(), nullptr);
    section.deleteStacks({2, 0, 9, -1, 2});
    EXPECT_EQ(section.listedStackIds(), (QStringList{ids[1], ids[3]}));
    EXPECT_EQ(section.editor(), nullptr);
    EXPECT_EQ(section.editingStackId(), std::nullopt);
    EXPECT_EQ(section.selection(), std::nullopt);
    // Another row's deletion leaves the open editor alone.
    section.select(ids[3]);
    section.deleteStacks({0});
    EXPECT_EQ(section.listedStackIds(), QStringList{ids[3]});
    EXPECT_EQ(section.editingStackId(), ids[3]);
    EXPECT_NE(section.editor(), nullptr);
}

TEST_F(WidgetsSettingsListTest, TheEditorsDeleteClosesTheRowsUpOnASpringUnderTheAnimationSpeed) {
    for (const auto& [speed, animates] : {std::pair{1.0, true}, std::pair{4.0, false}}) {
        SCOPED_TRACE(speed);
        const std::unique_ptr<WidgetsSettingsSection> shown = shownAt(speed);
        WidgetsSettingsSection& section = *shown;
        corvalle::SettingsReorderableList& list = section.stackList()->list();
        const QString first = section.listedStackIds().at(0);
        const QString second = section.listedStackIds().at(1);
        const QPointer<QWidget> row = list.rowFor(second);
        const int firstTop = list.restingTopOf(first);
        ASSERT_GT(row->y(), firstTop);
        section.select(first);
        ASSERT_NE(section.editor(), nullptr);
        ASSERT_NE(section.editor()->deleteButton(), nullptr);
        section.editor()->deleteButton()->click();
        sim.processQtEvents();
        ASSERT_EQ(list.rowFor(second), row.data());
        EXPECT_EQ(list.restingTopOf(second), firstTop);
        EXPECT_EQ(row->y() == firstTop, !animates);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_EQ(row->y(), firstTop);
    }
}

TEST_F(WidgetsSettingsListTest, TheSelectedRowsHighlightSpringsUnderTheAnimationSpeed) {
    for (const auto& [speed, animates] : {std::pair{1.0, true}, std::pair{2.0, true}, std::pair{4.0, false}}) {
        SCOPED_TRACE(speed);
        const std::unique_ptr<WidgetsSettingsSection> shown = shownAt(speed);
        WidgetsSettingsSection& section = *shown;
        corvalle::SettingsReorderableRow* first = section.stackList()->rowFor(ids[0]);
        corvalle::SettingsReorderableRow* second = section.stackList()->rowFor(ids[1]);
        section.select(ids[0]);
        sim.exec().advance(std::chrono::seconds(1));
        ASSERT_DOUBLE_EQ(first->selectionAmount(), 1);
        section.select(ids[1]);
        sim.processQtEvents();
        EXPECT_EQ(second->selectionAmount() == 1, !animates);
        EXPECT_EQ(first->selectionAmount() == 0, !animates);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_DOUBLE_EQ(second->selectionAmount(), 1);
        EXPECT_DOUBLE_EQ(first->selectionAmount(), 0);
    }
}

TEST_F(WidgetsSettingsListTest, TheEditorCardFadesInAndOutUnderTheAnimationSpeed) {
    for (const auto& [speed, animates] : {std::pair{1.0, true}, std::pair{4.0, false}}) {
        SCOPED_TRACE(speed);
        const std::unique_ptr<WidgetsSettingsSection> shown = shownAt(speed);
        WidgetsSettingsSection& section = *shown;
        section.select(ids[0]);
        sim.processQtEvents();
        const QPointer<QWidget> card = section.editorCard();
        ASSERT_FALSE(card.isNull());
        EXPECT_EQ(section.editorCardReveal() < 1, animates);
        sim.exec().advance(std::chrono::seconds(1));
        EXPECT_DOUBLE_EQ(section.editorCardReveal(), 1);
        EXPECT_EQ(card->graphicsEffect(), nullptr) << "at rest without the fading layer";

        QLineEdit* name = section.editor()->nameField()->field();
        section.activateWindow();
        name->setFocus();
        sim.processQtEvents();
        ASSERT_TRUE(name->hasFocus());
        section.closeEditor();
        sim.processQtEvents();
        EXPECT_EQ(section.editor(), nullptr) << "closed at once";
        if (animates) {
            EXPECT_FALSE(name->hasFocus()) << "a fading editor takes no typing";
        }
        EXPECT_EQ(!card.isNull(), animates) << "the card stays while it fades";
        sim.exec().advance(std::chrono::seconds(1));
        sim.processQtEvents();
        EXPECT_TRUE(card.isNull());
        EXPECT_EQ(section.editorCard(), nullptr);
    }
}

TEST_F(WidgetsSettingsListTest, RowsAreRemovedByTheirMenuOrTheDeleteKeyAndCarryNoDeleteButton) {
    WidgetsSettingsSection section(profiles, marketplace);
    ReorderableList* list = section.stackList();
    ASSERT_NE(list, nullptr);
    corvalle::SettingsReorderableRow* row = list->rowFor(ids[1]);
    ASSERT_NE(row, nullptr);
    row->setHovered(true);
    EXPECT_NE(row->trailing(), corvalle::RowTrailing::deleteButton);
    const std::unique_ptr<QMenu> menu = list->contextMenu(ids[1]);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    EXPECT_EQ(section.listedStackIds(), (QStringList{ids[0], ids[2], ids[3]}));

    section.select(ids[3]);
    keyboard::press(*list, Qt::Key_Delete);
    EXPECT_EQ(section.listedStackIds(), (QStringList{ids[0], ids[2]}));
    EXPECT_EQ(section.editor(), nullptr);
}

TEST_F(WidgetsSettingsListTest, TheListGrowsByARowUpToSixRowsAndScrollsTheRest) {
    WidgetsSettingsSection section(profiles, marketplace);
    section.setAttribute(Qt::WA_DontShowOnScreen);
    section.resize(600, 1400);
    section.show();
    const auto height = [&section] {
        QCoreApplication::processEvents();
        return section.stackList()->list().height();
    };
    corvalle::SettingsReorderableList& list = section.stackList()->list();
    const int step = list.restingTopOf(ids[1]) - list.restingTopOf(ids[0]);
    ASSERT_GT(step, 0);
    const int four = height();
    QList<int> heights;
    for (int count = 5; count <= 8; ++count) {
        profiles.stackEdits().createWidgetStack();
        heights.append(height());
    }
    EXPECT_EQ(heights, (QList<int>{four + step, four + 2 * step, four + 2 * step, four + 2 * step}));
    ASSERT_NE(list.scrollArea(), nullptr);
    EXPECT_GT(list.scrollArea()->verticalScrollBar()->maximum(), 0) << "the last two rows scroll";
}

TEST_F(WidgetsSettingsListTest, RowsFollowRenamesAndPlacementsAndAnEmptyLibraryShowsNoList) {
    WidgetsSettingsSection section(profiles, marketplace);
    const auto texts = [&section](const QString& id) {
        QStringList found;
        for (const QWidget* child : section.stackList()->rowFor(id)->findChildren<QWidget*>())
            if (!child->accessibleName().isEmpty()) found << child->accessibleName() << child->accessibleDescription();
        return found;
    };
    EXPECT_EQ(texts(ids[0]), (QStringList{"New Stack", "Single \u00B7 0 widgets"}));
    WidgetStackConfig edited = *profiles.widgetStackConfig(ids[0]);
    edited.name = QStringLiteral("Desk");
    edited.widgetInstances = {{.id = "c", .typeId = "clock"}};
    profiles.stackEdits().addWidgetStack(edited);
    profiles.setProfiles({DockProfile(QStringLiteral("p"), QStringLiteral("P"), {})});
    profiles.stackEdits().addWidgetStackToProfile(ids[0], QStringLiteral("p"));
    EXPECT_EQ(texts(ids[0]), (QStringList{"Desk", "Single \u00B7 1 widget \u00B7 1 dock profile"}));
    for (const QString& id : ids) profiles.stackEdits().deleteWidgetStack(id);
    EXPECT_EQ(section.stackList(), nullptr);
    EXPECT_TRUE(section.listedStackIds().isEmpty());
}

}  // namespace
}  // namespace settingsstacks_test
