#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPlainButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "Platform/core/Platform.h"
#include "Platform/core/Value.h"
#include "Platform/defaults/UserDefaults.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetTableEditor.h"
#include "VaroMint_Pro/widgets/marketplace/PluginWidgetOptionStore.h"
#include "OptionsTestSupport.h"
#include "support/KeyEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace widgetoptions_test {
namespace {

using varomint::MarketplaceWidgetTableEditor;
using varomint::PluginWidgetOptionStore;
using varomint::WidgetTableColumn;
using varomint::WidgetTableRow;
using Rows = QList<WidgetTableRow>;

const WidgetTableColumn kName{"name", "Name", WidgetTableColumn::Text{"Full name"}, true};
const WidgetTableColumn kKind{"kind", "Kind", WidgetTableColumn::Picker{{"Friend", "Family"}}, false};
const WidgetTableColumn kEmptyMenu{"tag", "Tag", WidgetTableColumn::Picker{{}}, false};

class MarketplaceWidgetTableEditorTest : public ::testing::Test {
protected:
    std::unique_ptr<MarketplaceWidgetTableEditor> editor(const Rows& rows,
                                                         QList<WidgetTableColumn> columns = {kName, kKind},
                                                         const QString& description = "Shown in the tile") {
        return std::make_unique<MarketplaceWidgetTableEditor>("com.example.people", "list", "People", description,
                                                              columns, rows, 110, 24);
    }
    // The table as the plug-in reads it back; null while nothing is stored.
    std::optional<Rows> storedRows() {
        if (!PluginWidgetOptionStore::standard().tableText("com.example.people", "list")) return std::nullopt;
        return PluginWidgetOptionStore::standard().tableRows("com.example.people", "list", {{{"unreadable", ""}}});
    }
    static QLineEdit* field(const MarketplaceWidgetTableEditor& e, int row, int column) {
        return qobject_cast<QLineEdit*>(e.cellEditor(row, column));
    }
    static QComboBox* menu(const MarketplaceWidgetTableEditor& e, int row, int column) {
        return qobject_cast<QComboBox*>(e.cellEditor(row, column));
    }
    static void clickDelete(const MarketplaceWidgetTableEditor& e, int row) {
        auto* button = qobject_cast<corvalle::SettingsGlyphButton*>(e.deleteButton(row));
        ASSERT_NE(button, nullptr);
        button->click();
        // The lines the click replaced go once the event loop runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::test::SimScope sim;
};

TEST_F(MarketplaceWidgetTableEditorTest, AnEmptyTableShowsTitleAndAddRowAndAddingMakesTheFirstLine) {
    auto e = editor({});
    EXPECT_EQ(e->headerLine(), nullptr);
    EXPECT_TRUE(e->rowLines().isEmpty());
    ASSERT_NE(e->addButton(), nullptr);
    EXPECT_FALSE(storedRows()) << "nothing is stored before a change";

    e->addButton()->click();
    ASSERT_NE(e->headerLine(), nullptr);
    ASSERT_EQ(e->rowLines().size(), 1);
    EXPECT_EQ(field(*e, 0, 0)->text(), "");
    EXPECT_EQ(field(*e, 0, 0)->placeholderText(), "Full name");
    EXPECT_EQ(menu(*e, 0, 1)->currentText(), "Friend");
    EXPECT_EQ(storedRows(), (Rows{{{"name", ""}, {"kind", "Friend"}}}));
    EXPECT_EQ(platform::Platform::current().defaults().standard().object("widget.com.example.people.list"),
              platform::Value(R"([{"kind":"Friend","name":""}])"));
}

TEST_F(MarketplaceWidgetTableEditorTest, ANewRowHoldsEveryColumnKeyAndALaterColumnWinsASharedKey) {
    struct Case {
        const char* name;
        QList<WidgetTableColumn> columns;
        WidgetTableRow added;
    };
    const QList<Case> cases = {
        {"menu without options", {kEmptyMenu}, {{"tag", ""}}},
        {"text then menu on one key", {kName, {"name", "N", WidgetTableColumn::Picker{{"A", "B"}}, false}}, {{"name", "A"}}},
        {"menu then text on one key", {{"name", "N", WidgetTableColumn::Picker{{"A", "B"}}, false}, kName}, {{"name", ""}}},
        {"no columns", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = editor({}, c.columns);
        e->addRow();
        EXPECT_EQ(e->rows(), Rows{c.added});
        EXPECT_EQ(storedRows(), Rows{c.added});
    }
    auto e = editor({}, {kEmptyMenu});
    e->addRow();
    EXPECT_EQ(menu(*e, 0, 0)->count(), 0);
}

TEST_F(MarketplaceWidgetTableEditorTest, ACellShowsTheRowsTextElseAMenusFirstOptionElseNothing) {
    auto e = editor({{{"name", "Ann"}, {"kind", "Family"}}, {{"other", "x"}}});
    struct Case {
        qsizetype row;
        WidgetTableColumn column;
        QString shown;
    };
    const QList<Case> cases = {
        {0, kName, "Ann"}, {0, kKind, "Family"}, {1, kName, ""},   {1, kKind, "Friend"},
        {1, kEmptyMenu, ""}, {2, kKind, "Friend"}, {-1, kName, ""}, {2, kName, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(e->cellValue(c.row, c.column), c.shown) << c.row << " " << c.column.key.toStdString();
    EXPECT_EQ(field(*e, 1, 0)->text(), "");
    EXPECT_EQ(menu(*e, 1, 1)->currentText(), "Friend");
    EXPECT_EQ(e->rows()[1], (WidgetTableRow{{"other", "x"}})) << "a shown fallback is not stored in the row";
}

TEST_F(MarketplaceWidgetTableEditorTest, EditingACellStoresTheWholeTableAndKeepsKeysNoColumnNames) {
    auto e = editor({{{"name", "Ann"}, {"note", "kept"}}, {{"name", "Bo"}, {"kind", "Family"}}});
    QLineEdit& name = *field(*e, 0, 0);
    name.setCursorPosition(3);
    keyboard::type(name, "a");
    EXPECT_EQ(storedRows(), (Rows{{{"name", "Anna"}, {"note", "kept"}}, {{"name", "Bo"}, {"kind", "Family"}}}));

    // The menu adds the key the row lacked.
    menu(*e, 0, 1)->activated(1);
    EXPECT_EQ(storedRows(),
              (Rows{{{"name", "Anna"}, {"note", "kept"}, {"kind", "Family"}}, {{"name", "Bo"}, {"kind", "Family"}}}));
    backspace(name, 4);
    EXPECT_EQ(e->rows()[0], (WidgetTableRow{{"name", ""}, {"note", "kept"}, {"kind", "Family"}}));
    EXPECT_EQ(storedRows(), e->rows());
}

TEST_F(MarketplaceWidgetTableEditorTest, DeletingARowMovesTheLaterOnesUpAndTheLastHidesTheHeader) {
    auto e = editor({{{"name", "A"}}, {{"name", "B"}}, {{"name", "C"}}});
    clickDelete(*e, 0);
    EXPECT_EQ(e->rows(), (Rows{{{"name", "B"}}, {{"name", "C"}}}));
    EXPECT_EQ(storedRows(), e->rows());
    ASSERT_EQ(e->rowLines().size(), 2);
    EXPECT_EQ(field(*e, 0, 0)->text(), "B");

    // The line now at index 0 edits row B, not the deleted A.
    keyboard::type(*field(*e, 0, 0), "!");
    EXPECT_EQ(storedRows(), (Rows{{{"name", "B!"}}, {{"name", "C"}}}));

    clickDelete(*e, 1);
    clickDelete(*e, 0);
    EXPECT_TRUE(e->rows().isEmpty());
    EXPECT_EQ(e->headerLine(), nullptr);
    EXPECT_EQ(storedRows(), Rows{});
    EXPECT_NE(e->addButton(), nullptr);
}

TEST_F(MarketplaceWidgetTableEditorTest, AnIndexOutsideTheRowsChangesNothing) {
    auto e = editor({{{"name", "A"}}});
    for (const qsizetype index : {qsizetype(-1), qsizetype(1), qsizetype(99)}) {
        e->deleteRow(index);
        e->setCellValue(index, kName, "X");
    }
    EXPECT_EQ(e->rows(), (Rows{{{"name", "A"}}}));
    EXPECT_FALSE(storedRows());
}

TEST_F(MarketplaceWidgetTableEditorTest, TheTitleBlockHasADescriptionLineOnlyWhenOneIsGiven) {
    for (const QString& description : {QString(), QStringLiteral("Shown in the tile")}) {
        auto e = editor({}, {kName}, description);
        const auto* titles = e->findChild<corvalle::SettingsTitleBlock*>();
        ASSERT_NE(titles, nullptr);
        EXPECT_EQ(titles->title()->text(), "People");
        EXPECT_EQ(titles->description() != nullptr, !description.isEmpty());
        if (titles->description()) {
            EXPECT_EQ(titles->description()->text(), description);
        }
    }
}

TEST_F(MarketplaceWidgetTableEditorTest, HeaderTitlesStandOverTheirCells) {
    auto e = editor({{{"name", "Ann"}}}, {kName, kKind, kEmptyMenu});
    e->resize(520, 200);
    e->show();
    QApplication::processEvents();
    ASSERT_NE(e->headerLine(), nullptr);
    const QList<QLabel*> titles = e->headerLine()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(titles.size(), 3);
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        const QWidget* cell = e->cellEditor(0, column);
        EXPECT_EQ(titles[column]->text(), (QStringList{"Name", "Kind", "Tag"})[column]);
        EXPECT_EQ(titles[column]->mapTo(e.get(), QPoint()).x(), cell->mapTo(e.get(), QPoint()).x());
        EXPECT_EQ(titles[column]->width(), cell->width());
    }
    EXPECT_EQ(e->cellEditor(0, 1)->width(), 110);
    EXPECT_GT(e->cellEditor(0, 0)->width(), 110) << "the flexible column takes the rest";
    EXPECT_EQ(e->deleteButton(0)->width(), 24);
}

}  // namespace
}  // namespace widgetoptions_test
