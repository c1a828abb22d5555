#include "Platform/test/SimScope.h"
#include "Corvalle/controls/SettingsPlainButton.h"
#include "Corvalle/controls/SettingsTitleBlock.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetOptionsView.h"
#include "VaroMint_Pro/settingspages/marketplace/MarketplaceWidgetTableEditor.h"
#include "OptionsTestSupport.h"
#include "support/KeptPicture.h"

#include <QApplication>
#include <QLabel>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdlib>

namespace widgetoptions_test {
namespace {

using varomint::MarketplaceWidgetOptionsView;
using varomint::WidgetSetting;
using varomint::WidgetTableColumn;

// Draws `view` in the light and the dark palette; with VAROMINT_TEST_PICTURES set, saves both.
void render(QWidget& view, const QString& name) {
    const QPalette saved = QApplication::palette();
    for (const bool dark : {false, true}) {
        QPalette palette = saved;
        if (dark) {
            palette.setColor(QPalette::Window, QColor(40, 40, 44));
            palette.setColor(QPalette::WindowText, Qt::white);
            palette.setColor(QPalette::Base, QColor(30, 30, 32));
            palette.setColor(QPalette::Text, Qt::white);
            palette.setColor(QPalette::Button, QColor(60, 60, 64));
            palette.setColor(QPalette::ButtonText, Qt::white);
        }
        QApplication::setPalette(palette);
        QApplication::processEvents();
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(palette.color(QPalette::Window));
        QPainter painter(&image);
        view.render(&painter, {}, {}, QWidget::DrawChildren);
        painter.end();
        if (const QString dir = varomint::test::pictureFolder(); !dir.isEmpty())
            image.save(QStringLiteral("%1/%2-%3.png").arg(dir, name, dark ? u"dark" : u"light"));
    }
    QApplication::setPalette(saved);
}

TEST(OptionsRenderTest, RowsStandInDeclaredOrderEightPointsApartAcrossTheWidth) {
    platform::test::SimScope sim;
    const QList<WidgetSetting> options = {
        {WidgetSetting::Toggle{"seconds", "Show Seconds", true}},
        {WidgetSetting::Picker{"face", "Clock Face", {"Analog", "Digital", "Word"}, "Digital"}},
        {WidgetSetting::Slider{"opacity", "Opacity", 0, 100, 5, 80}},
        {WidgetSetting::TextField{"city", "City", "Town name", ""}},
        {WidgetSetting::Table{"zones",
                              "Time Zones",
                              "Each zone gets its own line in the tile.",
                              {{"name", "Label", WidgetTableColumn::Text{"Label"}, true},
                               {"zone", "Zone", WidgetTableColumn::Picker{{"UTC", "Europe/Oslo", "Asia/Tokyo"}}, false}},
                              {{{"name", "Home"}, {"zone", "Europe/Oslo"}}, {{"name", "Office"}, {"zone", "UTC"}}}}},
    };
    QWidget frame;
    MarketplaceWidgetOptionsView view(fakeProvider("com.example.clock", options), &frame);
    frame.setContentsMargins(16, 16, 16, 16);
    view.move(16, 16);
    view.resize(480, view.sizeHint().height());
    frame.resize(512, view.height() + 32);
    frame.show();
    QApplication::processEvents();

    ASSERT_EQ(view.rows().size(), options.size());
    for (qsizetype i = 0; i < view.rows().size(); ++i) {
        SCOPED_TRACE(i);
        const QRect row = view.rows()[i]->geometry();
        EXPECT_EQ(row.left(), 0);
        EXPECT_EQ(row.width(), view.width());
        EXPECT_GT(row.height(), 20);
        if (i > 0) {
            EXPECT_EQ(row.top(), view.rows()[i - 1]->geometry().bottom() + 1 + 8);
        }
    }
    EXPECT_LE(view.rows().last()->geometry().bottom(), view.height());
    render(frame, "widget-options");

    // An empty table: title and "Add Row" only, no header line.
    QWidget tableFrame;
    MarketplaceWidgetOptionsView table(
        fakeProvider("com.example.list", {{WidgetSetting::Table{"items", "Items", "", {{"tag", "Tag", WidgetTableColumn::Picker{}, false}, {"note", "A column title far too long for its column", WidgetTableColumn::Text{"Note"}, false}}, {}}}}),
        &tableFrame);
    table.move(16, 16);
    table.resize(480, table.sizeHint().height());
    tableFrame.resize(512, table.height() + 32);
    tableFrame.show();
    QApplication::processEvents();
    ASSERT_EQ(table.rows().size(), 1);
    auto* editor = qobject_cast<varomint::MarketplaceWidgetTableEditor*>(table.rows()[0]);
    ASSERT_NE(editor, nullptr);
    const auto* titles = editor->findChild<corvalle::SettingsTitleBlock*>();
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(editor->addButton()->geometry().top(), titles->geometry().bottom() + 1 + 8)
        << "no room is kept for the absent lines";
    render(tableFrame, "widget-options-empty-table");
    editor->addButton()->click();
    QApplication::processEvents();
    table.resize(480, table.sizeHint().height());
    tableFrame.resize(512, table.height() + 32);
    QApplication::processEvents();
    render(tableFrame, "widget-options-one-row");

    QWidget emptyFrame;
    MarketplaceWidgetOptionsView empty(fakeProvider("com.example.none", {}), &emptyFrame);
    empty.move(16, 16);
    empty.resize(480, empty.sizeHint().height());
    emptyFrame.resize(512, empty.height() + 32);
    emptyFrame.show();
    QApplication::processEvents();
    ASSERT_NE(empty.emptyText(), nullptr);
    EXPECT_TRUE(empty.emptyText()->isVisible());
    render(emptyFrame, "widget-options-empty");
}

}  // namespace
}  // namespace widgetoptions_test
