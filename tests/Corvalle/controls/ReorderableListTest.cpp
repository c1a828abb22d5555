#include "Corvalle/controls/ListReorder.h"
#include "Corvalle/controls/SettingsColors.h"
#include "Corvalle/controls/SettingsEdgeScrollTimer.h"
#include "Corvalle/controls/SettingsEmptyState.h"
#include "Corvalle/controls/SettingsListRow.h"
#include "Corvalle/controls/SettingsReorderableList.h"
#include "Corvalle/controls/SettingsReorderableRow.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

using namespace std::chrono_literals;

QStringList reordered(QStringList ids, const QString& dragging, const QString& entered) {
    reorderOnEnter(ids, std::optional(dragging), entered, [](const QString& s) { return s; });
    return ids;
}

TEST(ListReorder, TheDraggedItemTakesTheEnteredRowsPlace) {
    const QStringList abcd = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    EXPECT_EQ(reordered(abcd, QStringLiteral("A"), QStringLiteral("C")).join(QString()), QStringLiteral("BCAD"));
    EXPECT_EQ(reordered(abcd, QStringLiteral("D"), QStringLiteral("B")).join(QString()), QStringLiteral("ADBC"));
    EXPECT_EQ(reordered(abcd, QStringLiteral("A"), QStringLiteral("A")), abcd);
    EXPECT_EQ(reordered(abcd, QStringLiteral("X"), QStringLiteral("B")), abcd);  // gone meanwhile
    EXPECT_FALSE(listMoveOnEnter(abcd, std::nullopt, QStringLiteral("B")));     // a drag from elsewhere
    // Across B and then C: one move per entered row.
    EXPECT_EQ(reordered(reordered(abcd, QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("A"), QStringLiteral("C"))
                  .join(QString()),
              QStringLiteral("BCAD"));
}

TEST(ListReorder, EdgeZonesAreAQuarterOfTheListsHeight) {
    EXPECT_EQ(edgeScrollAt(49, 0, 200), EdgeScroll::up);
    EXPECT_EQ(edgeScrollAt(51, 0, 200), EdgeScroll::stop);
    EXPECT_EQ(edgeScrollAt(151, 0, 200), EdgeScroll::down);
    EXPECT_EQ(edgeScrollAt(10, 0, 0), EdgeScroll::keep);
}

TEST(ListRows, SelectionWinsOverHoverAndTheDeleteButtonOnlyUnderThePointer) {
    const SettingsColors light{.primary = Qt::black, .accent = Qt::blue, .dark = false};
    EXPECT_EQ(rowBackground(light, true, true, true), light.accentAt(0.22));
    EXPECT_EQ(rowBackground(light, true, false, true), light.primaryAt(0.09));
    EXPECT_FALSE(rowBackground(light, false, true, true));
    EXPECT_FALSE(rowBackground(light, true, false, false));
    EXPECT_EQ(rowTrailing(true, true, true), RowTrailing::deleteButton);
    EXPECT_EQ(rowTrailing(false, true, true), RowTrailing::chevron);
    EXPECT_EQ(rowTrailing(true, false, true), RowTrailing::chevron);
    EXPECT_EQ(rowTrailing(false, false, false), RowTrailing::nothing);
}

class ReorderableListTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    std::shared_ptr<ValueBinding<QStringList>> ids =
        localValue(QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    SettingsReorderableList::RowBuilder rows = [](const QString& id) {
        auto* row = new SettingsListRow(id, std::nullopt, false, false, {}, {}, true, false, nullptr);
        row->setFixedHeight(40);
        return row;
    };
};

TEST_F(ReorderableListTest, ADragRewritesTheOrderLiveAndDimsItsRow) {
    SettingsReorderableList list(ids, true, false, nullptr, rows);
    QWidget* rowA = list.rowFor(QStringLiteral("A"));
    list.beginDrag(QStringLiteral("A"));
    EXPECT_TRUE(static_cast<SettingsReorderableRow*>(rowA)->isDragging());
    list.dragEntered(QStringLiteral("B"));
    list.dragEntered(QStringLiteral("C"));
    EXPECT_EQ(ids->value().join(QString()), QStringLiteral("BCAD"));
    EXPECT_EQ(list.rowFor(QStringLiteral("A")), rowA);  // the dragged row survives its moves
    list.endDrag();
    EXPECT_FALSE(list.draggingId());
    EXPECT_FALSE(static_cast<SettingsReorderableRow*>(rowA)->isDragging());

    SettingsReorderableList fixed(ids, false, false, nullptr, rows);
    fixed.beginDrag(QStringLiteral("A"));
    fixed.dragEntered(QStringLiteral("D"));
    EXPECT_EQ(ids->value().join(QString()), QStringLiteral("BCAD"));
}

TEST_F(ReorderableListTest, OnScreenEachMoveSpringsTheRowsToTheirNewPlaces) {
    SettingsReorderableList list(ids, true, false, nullptr, rows);
    list.resize(300, 220);
    list.show();
    sim.processQtEvents();
    QWidget* rowB = list.rowFor(QStringLiteral("B"));
    EXPECT_EQ(rowB->y(), 8 + 40 + 4);  // padding 8, rows 40 tall and 4 apart
    list.beginDrag(QStringLiteral("A"));
    list.dragEntered(QStringLiteral("B"));
    EXPECT_EQ(list.restingTopOf(QStringLiteral("B")), 8);
    EXPECT_EQ(list.restingTopOf(QStringLiteral("A")), 52);
    sim.exec().advance(40ms);
    EXPECT_LT(rowB->y(), 52);
    EXPECT_GT(rowB->y(), 8);
    sim.exec().advance(1s);
    EXPECT_EQ(rowB->y(), 8);
    EXPECT_EQ(list.rowFor(QStringLiteral("A"))->y(), 52);
    list.endDrag();

    ids->setValue({QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")});
    EXPECT_EQ(list.rowFor(QStringLiteral("D"))->y(), 8);  // the caller's own change lands at once
}

TEST_F(ReorderableListTest, EdgeScrollRunsWhileUpdatesArriveAndStopsHalfASecondAfterTheLast) {
    SettingsReorderableList list(ids, true, true, nullptr, rows);
    list.resize(300, 100);
    list.show();
    sim.processQtEvents();
    QScrollBar* bar = list.scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    list.beginDrag(QStringLiteral("A"));
    list.dragMovedTo(list.scrollArea()->viewport()->height() - 2.0);  // the bottom zone
    sim.exec().advance(100ms);
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(list.isEdgeScrolling());
    sim.exec().advance(500ms);
    EXPECT_FALSE(list.isEdgeScrolling());  // the pointer rested: the watchdog ended it
    const int stoppedAt = bar->value();
    sim.exec().advance(200ms);
    EXPECT_EQ(bar->value(), stoppedAt);

    list.dragMovedTo(1);  // the top zone scrolls back, never past 0
    sim.exec().advance(400ms);
    list.dragMovedTo(1);
    sim.exec().advance(400ms);
    EXPECT_EQ(bar->value(), 0);
    list.dragMovedTo(list.scrollArea()->viewport()->height() / 2.0);
    EXPECT_FALSE(list.isEdgeScrolling());
    list.endDrag();
}

TEST_F(ReorderableListTest, AnEmptyListShowsOnlyItsPlaceholder) {
    ids->setValue({});
    auto* placeholder = new SettingsEmptyState(QStringLiteral("shippingbox"), QStringLiteral("No widgets"), std::nullopt);
    SettingsReorderableList list(ids, true, true, placeholder, rows);
    EXPECT_FALSE(placeholder->isHidden());
    EXPECT_TRUE(list.scrollArea()->isHidden());
    ids->setValue({QStringLiteral("A")});
    EXPECT_TRUE(placeholder->isHidden());
    EXPECT_NE(list.rowFor(QStringLiteral("A")), nullptr);
}

}  // namespace
}  // namespace corvalle
