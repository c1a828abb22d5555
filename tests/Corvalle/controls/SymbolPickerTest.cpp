#include "Corvalle/controls/SettingsSymbolPicker.h"
#include "Corvalle/controls/SymbolCell.h"
#include "Corvalle/controls/SymbolNames.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <chrono>

namespace corvalle {
namespace {

using namespace std::chrono_literals;

TEST(SymbolNames, VariantsLeaveTheListAndSearchIgnoresTheQuerysCase) {
    const QStringList names = {QStringLiteral("star.fill"), QStringLiteral("character.ar"), QStringLiteral("arrow.right"),
                               QStringLiteral("text.rtl"),   QStringLiteral("bell"),        QStringLiteral("character.zh"),
                               QStringLiteral("textformat.bn"), QStringLiteral("arrow.left")};
    const QStringList pickable = pickableSymbolNames(names);
    EXPECT_EQ(pickable, (QStringList{QStringLiteral("arrow.left"), QStringLiteral("arrow.right"), QStringLiteral("bell"),
                                     QStringLiteral("star.fill")}));
    EXPECT_EQ(matchingSymbolNames(pickable, QStringLiteral("ARROW")),
              (QStringList{QStringLiteral("arrow.left"), QStringLiteral("arrow.right")}));
    EXPECT_EQ(matchingSymbolNames(pickable, QStringLiteral("l.r")), QStringList{});
    EXPECT_EQ(matchingSymbolNames(pickable, QString()), pickable);
    EXPECT_TRUE(matchingSymbolNames(pickable, QStringLiteral("rtl")).isEmpty());
}

class SymbolPickerTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
};

TEST_F(SymbolPickerTest, FiltersCountsAndCopiesWithANoteThatLastsFromItsOwnTap) {
    auto selected = localValue(QStringLiteral("bell"));
    QStringList chosen;
    SettingsSymbolPicker picker(selected, [&](const QString& s) { chosen.append(s); });
    picker.loadSymbols();
    ASSERT_GT(picker.allSymbols().size(), 3);
    picker.setSearchText(QStringLiteral("CHEVRON"));
    const QStringList listed = picker.listedSymbols();
    ASSERT_FALSE(listed.isEmpty());
    for (const QString& name : listed) EXPECT_TRUE(name.contains(QStringLiteral("chevron")));
    EXPECT_EQ(picker.cells().size(), listed.size());
    EXPECT_EQ(picker.statusText(), QStringLiteral("%1 symbols").arg(listed.size()));
    picker.setSearchText(QStringLiteral("no such symbol"));
    EXPECT_EQ(picker.statusText(), QStringLiteral("0 symbols"));
    picker.setSearchText({});

    picker.choose(listed[0]);
    EXPECT_EQ(selected->value(), listed[0]);
    EXPECT_EQ(chosen, QStringList{listed[0]});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), listed[0]);
    sim.exec().advance(1s);
    picker.choose(QStringLiteral("bell"));  // a second name within the time keeps the note
    sim.exec().advance(1s);
    EXPECT_EQ(picker.copiedSymbol(), QStringLiteral("bell"));
    sim.exec().advance(600ms);
    EXPECT_FALSE(picker.copiedSymbol());

    picker.choose(QStringLiteral("bell"));
    sim.exec().advance(1s);
    picker.choose(QStringLiteral("bell"));  // the same name again: the first reset still clears it
    sim.exec().advance(600ms);
    EXPECT_FALSE(picker.copiedSymbol());
    sim.exec().advance(2s);
    QGuiApplication::clipboard()->clear();
}

TEST_F(SymbolPickerTest, OnScreenTheNoteTheClearButtonAndTheCellsSpringInAndOut) {
    auto selected = localValue(QStringLiteral("bell"));
    SettingsSymbolPicker picker(selected);
    picker.resize(360, 420);
    picker.show();
    sim.processQtEvents();
    const auto midway = [](double amount) { return amount > 0.05 && amount < 0.95; };

    picker.setSearchText(QStringLiteral("b"));
    sim.exec().advance(40ms);
    EXPECT_TRUE(midway(picker.clearButtonPresence())) << picker.clearButtonPresence();
    sim.exec().advance(1s);
    EXPECT_EQ(picker.clearButtonPresence(), 1);
    picker.setSearchText({});
    sim.exec().advance(40ms);
    EXPECT_TRUE(midway(picker.clearButtonPresence()));
    sim.exec().advance(1s);
    EXPECT_EQ(picker.clearButtonPresence(), 0);

    ASSERT_GE(picker.cells().size(), 2);
    SymbolCell* cell = picker.cells()[1];
    cell->setHovered(true);
    sim.exec().advance(30ms);
    EXPECT_TRUE(midway(cell->hoverAmount())) << cell->hoverAmount();
    picker.choose(cell->symbol());
    sim.exec().advance(50ms);
    EXPECT_TRUE(midway(picker.copiedNotePresence())) << picker.copiedNotePresence();
    EXPECT_TRUE(midway(cell->selectionAmount())) << cell->selectionAmount();
    sim.exec().advance(1s);
    EXPECT_EQ(picker.copiedNotePresence(), 1);
    EXPECT_EQ(cell->selectionAmount(), 1);
    sim.exec().advance(550ms);  // the note's time is up: it springs out, then hides
    EXPECT_FALSE(picker.copiedSymbol());
    sim.exec().advance(1s);
    EXPECT_EQ(picker.copiedNotePresence(), 0);
    QGuiApplication::clipboard()->clear();
}

}  // namespace
}  // namespace corvalle
