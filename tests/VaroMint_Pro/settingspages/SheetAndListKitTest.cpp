#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/ReorderableList.h"
#include "VaroMint_Pro/settingspages/SettingsSheetWindowConfigurator.h"

#include <QApplication>
#include <QDialog>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>

namespace settingspages_test {
namespace {

using varomint::ReorderableList;
using varomint::SettingsSheetWindowConfigurator;

TEST(SettingsSheetWindowConfiguratorTest, TheContentGrowsOnlyOnTheSidesBelowTheMinimum) {
    const struct {
        QSize current;
        QSizeF minimum;
        QSize fitted;
    } cases[] = {
        {{500, 300}, {400, 400}, {500, 400}},
        {{600, 500}, {400, 400}, {600, 500}},
        {{300, 200}, {400, 400}, {400, 400}},
        {{399, 500}, {399.5, 100}, {400, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsSheetWindowConfigurator::fittedContentSize(c.current, c.minimum), c.fitted)
            << c.current.width() << "x" << c.current.height();
}

TEST(SettingsSheetWindowConfiguratorTest, OnceTheSheetIsShownItsWindowIsResizableAndNoSmallerThanTheMinimum) {
    platform::test::SimScope sim;
    QDialog sheet;
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.setFixedSize(420, 300);  // a sheet that could not be resized
    auto* layout = new QVBoxLayout(&sheet);
    layout->addWidget(new SettingsSheetWindowConfigurator(QSizeF(460, 460), &sheet));
    EXPECT_EQ(sheet.minimumSize(), QSize(420, 300)) << "nothing while not in a shown window";
    sheet.show();
    QApplication::processEvents();
    EXPECT_EQ(sheet.minimumSize(), QSize(420, 300)) << "not inside the update: on the next turn";
    sim.exec().advance(std::chrono::milliseconds(1));
    QApplication::processEvents();
    EXPECT_EQ(sheet.minimumSize(), QSize(460, 460));
    EXPECT_GE(sheet.maximumWidth(), 460);
    EXPECT_NE(sheet.minimumSize(), sheet.maximumSize()) << "resizable";
    EXPECT_EQ(sheet.size(), QSize(460, 460));
    SettingsSheetWindowConfigurator::configure(nullptr, QSizeF(10, 10));  // no window: nothing
}

TEST(ReorderableListMoveTest, TheOrderADragLeavesIsOneRowMoveCountedAsListMoves) {
    const QStringList abcd = {"A", "B", "C", "D"};
    const struct {
        QStringList to;
        std::optional<ReorderableList::RowMove> move;
    } cases[] = {
        {{"B", "C", "A", "D"}, ReorderableList::RowMove{0, 3}},
        {{"D", "A", "B", "C"}, ReorderableList::RowMove{3, 0}},
        {{"A", "C", "B", "D"}, ReorderableList::RowMove{2, 1}},
        {{"B", "C", "D", "A"}, ReorderableList::RowMove{0, 4}},
        {abcd, std::nullopt},
        {{"B", "A", "D", "C"}, std::nullopt},  // two moves
        {{"A", "B", "C"}, std::nullopt},       // a row gone meanwhile
        {{"A", "B", "C", "X"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReorderableList::rowMove(abcd, c.to), c.move) << c.to.join("").toStdString();
}

}  // namespace
}  // namespace settingspages_test
