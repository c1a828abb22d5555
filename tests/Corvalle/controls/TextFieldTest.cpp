#include "Corvalle/controls/SettingsGlyphButton.h"
#include "Corvalle/controls/SettingsHeroTextField.h"
#include "Corvalle/controls/TextFieldRules.h"

#include "Platform/test/SimScope.h"

#include <QClipboard>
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

}  // namespace
}  // namespace corvalle
