#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsPrimaryButton.h"
#include "Corvalle/controls/SettingsSecondaryButton.h"
#include "Corvalle/controls/SettingsSymbolPicker.h"
#include "Corvalle/controls/SymbolCell.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingspages/SettingsSymbolField.h"
#include "VaroMint_Pro/settingspages/SymbolPickerButton.h"
#include "VaroMint_Pro/settingspages/SymbolPickerSheet.h"
#include "fixtures/settings/SchemePalette.h"
#include "fixtures/TestPictures.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace settingspages_test {
namespace {

using varomint::SettingsSymbolField;
using varomint::SymbolPickerButton;
using varomint::SymbolPickerSheet;

class SymbolPickerTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    std::shared_ptr<corvalle::ValueBinding<QString>> symbol = corvalle::localValue(QStringLiteral("globe"));
    QWidget window;
};

// The name is shown as its words; a name from a plug-in is text, never markup or a mnemonic.
TEST_F(SymbolPickerTest, TheButtonShowsTheNameAndASymbolOnlyForAKnownName) {
    const struct {
        const char* name;
        const char* shown;
        bool drawsSymbol;
    } cases[] = {{"globe", "Globe", true},
                 {"", "", false},
                 {"no.such.symbol", "No such symbol", false},
                 {"app.dashed", "App dashed", true},
                 {"arrow.left.and.right", "Arrow left and right", true},
                 {"tray.and.arrow.down", "Tray and arrow down", true},
                 {"<b>bold</b>", "<b>bold</b>", false},
                 {"a&b", "A&&b", false}};
    SymbolPickerButton button(symbol, &window);
    for (const auto& c : cases) {
        symbol->setValue(QString::fromUtf8(c.name));
        EXPECT_EQ(button.text(), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(!button.icon().isNull(), c.drawsSymbol) << c.name;
    }
}

TEST_F(SymbolPickerTest, AChoiceInTheSheetReachesTheOwnerAtOnceAndStaysWhenTheSheetCloses) {
    SymbolPickerButton button(symbol, &window);
    EXPECT_FALSE(button.isShowingPicker());
    button.click();
    ASSERT_NE(button.sheet(), nullptr);
    EXPECT_TRUE(button.isShowingPicker());
    EXPECT_TRUE(button.sheet()->isVisible());
    QStringList texts;
    for (const QLabel* label : button.sheet()->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Choose Icon")) << texts.join(", ").toStdString();
    button.sheet()->picker()->choose(QStringLiteral("app.fill"));
    EXPECT_EQ(symbol->value(), "app.fill") << "before Done";
    EXPECT_EQ(button.text(), "App filled") << "the button follows while the sheet is open";
    // The close button only closes: the choice stays, and the grid marks the owner's later writes.
    QPointer<SymbolPickerSheet> sheet = button.sheet();
    ASSERT_NE(sheet->closeButton(), nullptr);
    sheet->closeButton()->click();
    QApplication::processEvents();
    EXPECT_FALSE(button.isShowingPicker());
    EXPECT_EQ(symbol->value(), "app.fill");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull()) << "a closed sheet goes";

    // Opened again: "Done" closes it the same way, and a write made elsewhere still reaches the button.
    button.click();
    ASSERT_NE(button.sheet(), nullptr);
    button.sheet()->picker()->choose(QStringLiteral("bolt.fill"));
    button.sheet()->doneButton()->click();
    QApplication::processEvents();
    EXPECT_FALSE(button.isShowingPicker());
    EXPECT_EQ(symbol->value(), "bolt.fill");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    symbol->setValue(QStringLiteral("globe"));
    EXPECT_EQ(button.text(), "Globe");
}

TEST_F(SymbolPickerTest, TheGridMarksTheOwnersSymbolWhileOpen) {
    SymbolPickerButton button(symbol, &window);
    button.click();
    ASSERT_NE(button.sheet(), nullptr);
    corvalle::SettingsSymbolPicker* picker = button.sheet()->picker();
    picker->loadSymbols();
    picker->setSearchText(QStringLiteral("app.fill"));
    QApplication::processEvents();
    symbol->setValue(QStringLiteral("app.fill"));
    std::optional<bool> marked;
    for (corvalle::SymbolCell* cell : picker->cells())
        if (cell->symbol() == QLatin1String("app.fill")) marked = cell->isSelected();
    ASSERT_TRUE(marked.has_value()) << "the grid lists the symbol";
    EXPECT_TRUE(*marked);
}

TEST_F(SymbolPickerTest, AControlGoneWhileItsSheetIsOpenTakesTheSheetWithIt) {
    auto button = std::make_unique<SymbolPickerButton>(symbol, &window);
    button->click();
    QPointer<SymbolPickerSheet> sheet = button->sheet();
    ASSERT_NE(sheet, nullptr);
    button.reset();
    EXPECT_TRUE(sheet.isNull());
    symbol->setValue(QStringLiteral("bolt.fill"));  // nobody left to hear it
    EXPECT_EQ(symbol->value(), "bolt.fill");
}

TEST_F(SymbolPickerTest, TheFieldShowsNoneWithoutATileForAnEmptyOrUnknownName) {
    const struct {
        const char* name;
        const char* shown;
        bool tile;
    } cases[] = {{"globe", "Globe", true}, {"", "None", false}, {"no.such.symbol", "No such symbol", false}};
    SettingsSymbolField field(symbol, QStringLiteral("Icon"), &window);
    for (const auto& c : cases) {
        symbol->setValue(QString::fromUtf8(c.name));
        EXPECT_EQ(field.nameLabel()->text(), QString::fromUtf8(c.shown)) << c.name;
        EXPECT_EQ(field.nameLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(!field.tile()->isHidden(), c.tile) << c.name;
    }
    field.changeButton()->click();
    ASSERT_NE(field.sheet(), nullptr);
    field.sheet()->picker()->choose(QStringLiteral("app.fill"));
    EXPECT_EQ(field.nameLabel()->text(), "App filled");
    EXPECT_FALSE(field.tile()->isHidden());
    field.sheet()->doneButton()->click();
    EXPECT_FALSE(field.isShowingPicker());
    EXPECT_EQ(symbol->value(), "app.fill");
}

// Drawn in both schemes (into VAROMINT_TEST_PICTURES when it names a folder): the button, the
// field and the open sheet. The button's name must stand out from its ground.
TEST_F(SymbolPickerTest, TheButtonTheFieldAndTheSheetAreDrawnInBothSchemes) {
    const QString folder = varomint::test::pictureFolder();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        QApplication::setPalette(varomint::test::settingsSchemePalette(dark));
        QWidget host;
        host.setAttribute(Qt::WA_DontShowOnScreen);
        host.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&host);
        auto* button = new SymbolPickerButton(symbol, &host);
        layout->addWidget(button, 0, Qt::AlignLeft);
        layout->addWidget(new SettingsSymbolField(symbol, QStringLiteral("SF Symbol"), &host));
        auto empty = corvalle::localValue(QString());
        layout->addWidget(new SettingsSymbolField(empty, QStringLiteral("Icon"), &host));
        host.resize(360, host.sizeHint().height());
        host.show();
        QApplication::processEvents();
        const QImage picture = host.grab().toImage();
        const QImage buttonPicture = button->grab().toImage();
        const QRgb ground = buttonPicture.pixel(buttonPicture.width() - 3, buttonPicture.height() / 2);
        int strongest = 0;
        for (int y = 0; y < buttonPicture.height(); ++y)
            for (int x = 0; x < buttonPicture.width(); ++x)
                strongest = std::max(strongest, std::abs(qGray(buttonPicture.pixel(x, y)) - qGray(ground)));
        EXPECT_GT(strongest, 90) << "the name and symbol stand out";
        button->click();
        ASSERT_NE(button->sheet(), nullptr);
        button->sheet()->setAttribute(Qt::WA_DontShowOnScreen);
        button->sheet()->picker()->loadSymbols();
        QApplication::processEvents();
        const QImage sheet = button->sheet()->grab().toImage();
        EXPECT_GT(sheet.width(), 300);
        if (!folder.isEmpty()) {
            const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
            varomint::test::keepPicture(picture, QStringLiteral("symbol-controls-%1").arg(scheme));
            varomint::test::keepPicture(sheet, QStringLiteral("symbol-sheet-%1").arg(scheme));
        }
        button->sheet()->doneButton()->click();
    }
}

}  // namespace
}  // namespace settingspages_test
