#include "Corvalle/controls/SettingsTintedLabel.h"

#include "Platform/test/SimScope.h"

#include <QFont>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace corvalle {
namespace {

// A wrapped text measured once answers, after its text, font or margins change, the height a
// plain label with the same answers, not the height it measured before.
TEST(TintedLabelTest, AWrappedTextsHeightFollowsWhatItIsMeasuredFrom) {
    platform::test::SimScope sim;
    const QString text = QStringLiteral("Shows a short line under the dock while an application is busy, "
                                        "and keeps it there until the application answers again.");
    struct Case {
        const char* change;
        std::function<void(QLabel&)> apply;
    };
    const Case cases[] = {
        {"longer text", [&text](QLabel& l) { l.setText(text + text); }},
        {"shorter text", [](QLabel& l) { l.setText(QStringLiteral("Short.")); }},
        {"larger font",
         [](QLabel& l) {
             QFont f = l.font();
             f.setPointSizeF(f.pointSizeF() * 2);
             l.setFont(f);
         }},
        {"wider margins", [](QLabel& l) { l.setContentsMargins(30, 4, 30, 4); }},
        {"wider indent", [](QLabel& l) { l.setIndent(40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SettingsTintedLabel tinted(text, QFont(), 0.5);
        QLabel plain(text);
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(tinted.font());
        for (QLabel* l : {static_cast<QLabel*>(&tinted), &plain}) l->setWordWrap(true);
        const int before = tinted.heightForWidth(160);
        ASSERT_EQ(before, plain.heightForWidth(160));
        c.apply(tinted);
        c.apply(plain);
        for (const int width : {160, 240}) EXPECT_EQ(tinted.heightForWidth(width), plain.heightForWidth(width));
        EXPECT_NE(tinted.heightForWidth(160), before);  // the change matters at this width
        EXPECT_EQ(tinted.sizeHint(), plain.sizeHint());
        EXPECT_EQ(tinted.minimumSizeHint(), plain.minimumSizeHint());
    }
}

// Labels of the same text and font share what one of them measured; one of another text or font
// measures its own.
TEST(TintedLabelTest, ALabelOfTheSameTextAnswersWhatTheFirstMeasuredAndOthersTheirOwn) {
    platform::test::SimScope sim;
    const auto wrapped = [](QLabel* l) {
        l->setWordWrap(true);
        return l;
    };
    const QString text = QStringLiteral("Keeps the dock above full-screen windows on every display it is shown on.");
    SettingsTintedLabel first(text, QFont(), 0.5);
    wrapped(&first);
    ASSERT_GT(first.heightForWidth(120), 0);
    (void)first.sizeHint();
    QFont larger;
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    struct Case {
        const char* label;
        QString text;
        QFont font;
    };
    const Case cases[] = {{"same text", text, QFont()},
                          {"other text", text.left(20), QFont()},
                          {"other font", text, larger}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SettingsTintedLabel tinted(c.text, c.font, 0.5);
        QLabel plain(c.text);
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(tinted.font());
        wrapped(&tinted);
        wrapped(&plain);
        EXPECT_EQ(tinted.sizeHint(), plain.sizeHint());
        EXPECT_EQ(tinted.minimumSizeHint(), plain.minimumSizeHint());
        for (const int width : {120, 300}) EXPECT_EQ(tinted.heightForWidth(width), plain.heightForWidth(width));
    }
}

}  // namespace
}  // namespace corvalle
