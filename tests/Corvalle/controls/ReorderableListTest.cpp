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
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>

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
    // Part way through the highlight's spring the ground lies between its two states.
    const QColor halfway = *rowBackground(light, true, 0.5, false);
    EXPECT_EQ(halfway.rgb(), light.accentAt(0.22).rgb());
    EXPECT_NEAR(halfway.alphaF(), light.accentAt(0.22).alphaF() / 2, 0.01);
    EXPECT_EQ(rowBackground(light, true, 1.02, true), light.accentAt(0.22));  // a spring's overshoot
    EXPECT_EQ(rowBackground(light, true, -0.02, true), light.primaryAt(0.09));
    // A list that asks for its own selected ground gets it in either scheme; the rest keep theirs.
    const SettingsColors dark{.primary = Qt::white, .accent = Qt::blue, .dark = true};
    EXPECT_EQ(rowBackground(dark, true, 1, false), dark.accentAt(0.34));
    for (const SettingsColors& colors : {light, dark}) {
        EXPECT_EQ(rowBackground(colors, true, 1, true, 0.16), colors.accentAt(0.16));
        EXPECT_NEAR(rowBackground(colors, true, 0.5, false, 0.16)->alphaF(), 0.08, 0.01);
        EXPECT_FALSE(rowBackground(colors, false, 1, false, 0.16));
    }
    EXPECT_EQ(rowTrailing(true, true, true), RowTrailing::deleteButton);
    EXPECT_EQ(rowTrailing(false, true, true), RowTrailing::chevron);
    EXPECT_EQ(rowTrailing(true, false, true), RowTrailing::chevron);
    EXPECT_EQ(rowTrailing(false, false, false), RowTrailing::nothing);
}

TEST(ListRows, TheHighlightSpringsToTheSelectionOnScreenAndLandsAtOnceOtherwise) {
    platform::test::SimScope sim;
    struct Case {
        const char* name;
        std::optional<SettingsSpring> spring;
        bool shown;
        bool animates;
    };
    const Case cases[] = {
        {"on a spring", SettingsSpring{0.12, 0.85}, true, true},
        {"without a spring", std::nullopt, true, false},
        {"off screen", SettingsSpring{0.12, 0.85}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsReorderableRow row({}, new QLabel(QStringLiteral("A")));
        row.resize(200, 30);
        if (c.shown) row.show();
        sim.processQtEvents();
        for (const bool selected : {true, false}) {
            const double target = selected ? 1 : 0;
            row.setSelected(selected, c.spring);
            EXPECT_TRUE(row.isSelected() == selected);
            sim.exec().advance(std::chrono::milliseconds(30));
            EXPECT_EQ(row.selectionAmount() != target, c.animates) << selected;
            if (c.animates) {
                EXPECT_GT(std::abs(row.selectionAmount() - (1 - target)), 0.05) << "under way";
            }
            sim.exec().advance(std::chrono::seconds(1));
            EXPECT_DOUBLE_EQ(row.selectionAmount(), target);
        }
    }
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

TEST_F(ReorderableListTest, AnAskedSpringCarriesTheNextChangeOfTheIdsOnly) {
    const auto abcd = [] { return QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}; };
    constexpr SettingsSpring kSpring{0.2, 0.85};
    struct Case {
        const char* name;
        QStringList after;
        const char* row;
        int from;
        int to;
    };
    // Rows are 40 tall, 4 apart, inside 8 of padding: tops 8, 52, 96, 140.
    const Case cases[] = {
        {"rows below a removed one close up", {"A", "C", "D"}, "C", 96, 52},
        {"rows below a new one open for it", {"A", "E", "B", "C", "D"}, "B", 52, 96},
        {"a row moved up", {"D", "A", "B", "C"}, "D", 140, 8},
        {"the rows it passed make room", {"D", "A", "B", "C"}, "A", 8, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A binding per list: a list follows its binding for its whole life.
        const auto listIds = localValue(abcd());
        SettingsReorderableList list(listIds, true, false, nullptr, rows);
        list.resize(300, 300);
        list.show();
        sim.processQtEvents();
        QWidget* row = list.rowFor(QString::fromLatin1(c.row));
        ASSERT_EQ(row->y(), c.from);
        list.springNextChange(kSpring);
        listIds->setValue(c.after);
        EXPECT_EQ(list.restingTopOf(QString::fromLatin1(c.row)), c.to);
        sim.exec().advance(100ms);  // half the response
        EXPECT_GT(std::abs(row->y() - c.from), 4);
        EXPECT_GT(std::abs(row->y() - c.to), 4);
        sim.exec().advance(1s);
        EXPECT_EQ(row->y(), c.to);

        // The spring was for that change alone.
        listIds->setValue(abcd());
        EXPECT_EQ(row->y(), c.from);
    }
}

TEST_F(ReorderableListTest, WithoutASpringOrOffScreenTheChangeLandsAtOnce) {
    struct Case {
        const char* name;
        std::optional<SettingsSpring> spring;
        bool shown;
    };
    for (const Case& c : {Case{"no animation", std::nullopt, true}, Case{"off screen", SettingsSpring{0.2, 0.85}, false}}) {
        SCOPED_TRACE(c.name);
        const auto listIds = localValue(QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        SettingsReorderableList list(listIds, true, false, nullptr, rows);
        list.resize(300, 300);
        if (c.shown) list.show();
        sim.processQtEvents();
        list.springNextChange(c.spring);
        listIds->setValue({QStringLiteral("A"), QStringLiteral("C")});
        EXPECT_EQ(list.rowFor(QStringLiteral("C"))->y(), 52);
    }
}

TEST_F(ReorderableListTest, ARemovedRowOutlivesTheCallThatRemovedIt) {
    SettingsReorderableList list(ids, true, false, nullptr, rows);
    list.resize(300, 300);
    list.show();
    sim.processQtEvents();
    // The row's own control removes it: the row must survive until that call returns.
    const QPointer<QWidget> rowB = list.rowFor(QStringLiteral("B"));
    ids->setValue({QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")});
    ASSERT_FALSE(rowB.isNull());
    EXPECT_TRUE(rowB->isHidden());
    EXPECT_EQ(list.rowFor(QStringLiteral("B")), nullptr);
    sim.processQtEvents();
    EXPECT_TRUE(rowB.isNull());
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
