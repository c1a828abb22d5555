#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsHeroTextField.h"
#include "Corvalle/controls/SettingsHeroTextFieldCompact.h"
#include "Corvalle/controls/TextFieldRules.h"

#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace corvalle {
namespace {

TEST(TextFieldRules, TheLimitCountsAndCutsWholePerceivedCharacters) {
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");  // one glyph
    const QString accented = QString::fromUtf8("e\xCC\x81");  // e + combining acute
    EXPECT_EQ(perceivedCharacterCount(family), 1);
    EXPECT_EQ(perceivedCharacterCount(accented + QStringLiteral("tat")), 4);
    const struct {
        QString text;
        std::optional<qsizetype> limit;
        QString result;
    } cases[] = {
        {QStringLiteral("abcdef"), 5, QStringLiteral("abcde")},
        {QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {QStringLiteral("abc"), std::nullopt, QStringLiteral("abc")},
        {QStringLiteral("abc"), 0, QString()},
        {family + family + QStringLiteral("x"), 2, family + family},
        {accented + accented, 1, accented},  // never half a character
        {QStringLiteral(" a \n"), 10, QStringLiteral(" a \n")},
    };
    for (const auto& c : cases) EXPECT_EQ(limitedText(c.text, c.limit), c.result) << c.text.toStdString();
}

class HeroTextFieldTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

TEST_F(HeroTextFieldTest, PasteReplacesTheTextWithinTheLimitAndTheCounterFollows) {
    auto text = localValue(QStringLiteral("ab"));
    SettingsHeroTextField field({.placeholder = QStringLiteral("Token"), .characterLimit = 5}, text);
    EXPECT_EQ(field.counter()->text(), QStringLiteral("2/5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("PASTEDXY"));
    field.paste();
    EXPECT_EQ(text->value(), QStringLiteral("PASTE"));
    EXPECT_EQ(field.counter()->text(), QStringLiteral("5/5"));
    text->setValue(QStringLiteral("toolongvalue"));  // set by the caller: cut too
    EXPECT_EQ(text->value(), QStringLiteral("toolo"));
    EXPECT_EQ(field.field()->text(), QStringLiteral("toolo"));
}

TEST_F(HeroTextFieldTest, ClearEmptiesAndTheButtonsFollowTextAndPasteboard) {
    auto text = localValue(QString());
    SettingsHeroTextField field({.placeholder = QStringLiteral("Name")}, text);
    EXPECT_EQ(field.counter(), nullptr);  // no limit, no counter
    EXPECT_TRUE(field.clearButton()->isHidden());
    text->setValue(QStringLiteral("Dock"));
    EXPECT_FALSE(field.clearButton()->isHidden());
    field.clearButton()->click();
    EXPECT_TRUE(text->value().isEmpty());
    EXPECT_TRUE(field.clearButton()->isHidden());

    QGuiApplication::clipboard()->clear();
    text->setValue(QStringLiteral("x"));  // a rebuild reads the pasteboard again
    EXPECT_FALSE(field.pasteButton()->isEnabled());
    field.paste();
    EXPECT_EQ(text->value(), QStringLiteral("x"));
}

TEST_F(HeroTextFieldTest, OnScreenFocusHoverAndTheClearButtonSpring) {
    using namespace std::chrono_literals;
    auto text = localValue(QString());
    QWidget window;
    auto* field = new SettingsHeroTextField({.placeholder = QStringLiteral("Name")}, text, &window);
    window.resize(320, 120);
    window.show();
    sim.processQtEvents();
    const auto midway = [](double amount) { return amount > 0.05 && amount < 0.95; };

    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(field->field(), &in);
    sim.exec().advance(40ms);
    EXPECT_TRUE(midway(field->focusAmount())) << field->focusAmount();
    sim.exec().advance(1s);
    EXPECT_EQ(field->focusAmount(), 1);

    text->setValue(QStringLiteral("Dock"));
    EXPECT_FALSE(field->clearButton()->isHidden());  // in at once, growing
    sim.exec().advance(40ms);
    EXPECT_TRUE(midway(field->clearButtonPresence())) << field->clearButtonPresence();
    sim.exec().advance(1s);
    field->clear();
    sim.exec().advance(40ms);
    EXPECT_FALSE(field->clearButton()->isHidden());  // still shrinking away
    sim.exec().advance(1s);
    EXPECT_TRUE(field->clearButton()->isHidden());
    EXPECT_EQ(field->clearButtonPresence(), 0);
}

TEST_F(HeroTextFieldTest, TheCompactFieldPastesWholeAndUnlimitedAndIgnoresAnEmptyPasteboard) {
    auto text = localValue(QStringLiteral("old"));
    SettingsHeroTextFieldCompact field(QStringLiteral("Path"), text, true, true);
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(field.pasteButton()->isEnabled());  // always offered
    field.pasteButton()->click();
    EXPECT_EQ(text->value(), QStringLiteral("old"));
    QGuiApplication::clipboard()->setText(QStringLiteral(" /usr/local/bin \n"));
    field.paste();
    EXPECT_EQ(text->value(), QStringLiteral(" /usr/local/bin \n"));
    EXPECT_EQ(field.field()->text(), text->value());
}

}  // namespace
}  // namespace corvalle
