#include "VaroMint_Pro/folders/fanout/FanOutLabelPill.h"

#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

using varomint::FanOutLabelPill;

namespace {

int graphemes(const QString& text) {
    int count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

// Names up to 34 characters stand whole; from 35 on only the first and last 16 remain around an
// ellipsis, counted as a reader counts characters, so no emoji or accent is cut in two.
TEST(FanOutLabelPillTest, LongNamesKeepTheirStartAndEnd) {
    const QString abc = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ");
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // one character
    const QString accented = QStringLiteral("e\u0301");                                    // one character
    struct Case {
        QString text;
        QString shown;
    };
    const Case cases[] = {
        {QString(), QString()},
        {abc.left(34), abc.left(34)},
        {abc.left(35), abc.left(16) + QStringLiteral("…") + abc.mid(19, 16)},
        {abc, abc.left(16) + QStringLiteral("…") + abc.right(16)},
        {family.repeated(34), family.repeated(34)},
        {family.repeated(35), family.repeated(16) + QStringLiteral("…") + family.repeated(16)},
        {accented + abc.left(34), accented + abc.left(15) + QStringLiteral("…") + abc.mid(18, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FanOutLabelPill::displayText(c.text), c.shown);
    }
    EXPECT_EQ(graphemes(FanOutLabelPill::displayText(abc.left(35))), 33);
}

// The pill measures its shown text with its margins, leaves room for its shadow and never takes
// the pointer from the slots below it.
TEST(FanOutLabelPillTest, SizesToItsShownTextAndLetsThePointerThrough) {
    const FanOutLabelPill shortPill(QStringLiteral("Notes"));
    const FanOutLabelPill longPill(QString(60, QLatin1Char('w')));
    const FanOutLabelPill cutPill(QString(35, QLatin1Char('w')));
    EXPECT_GT(shortPill.pillSize().width(), 2 * FanOutLabelPill::kHorizontalPadding);
    EXPECT_GT(shortPill.pillSize().height(), 2 * FanOutLabelPill::kVerticalPadding);
    EXPECT_EQ(longPill.pillSize(), cutPill.pillSize());  // both show 16 + 1 + 16 characters
    EXPECT_GT(longPill.pillSize().width(), shortPill.pillSize().width());
    EXPECT_GE(shortPill.sizeHint().width(), shortPill.pillSize().width() + 2 * FanOutLabelPill::shadowMargin() - 1);
    EXPECT_TRUE(shortPill.testAttribute(Qt::WA_TransparentForMouseEvents));
}

}  // namespace
