#include "Platform/exec/VirtualExecutor.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"
#include "VaroMint_Pro/ui/NumericTextLabel.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>

using namespace varomint;
using namespace std::chrono_literals;

namespace {

QFont testFont() {
    QFont font;
    font.setPixelSize(20);
    return font;
}

class NumericTextLabelTest : public ::testing::Test {
protected:
    NumericTextLabelTest() : label(testFont()) {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(palette);
        label.show();
    }
    ~NumericTextLabelTest() override { Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 1.0); }

    // Starts a linear 200 ms roll from `from` to `to` and stops it halfway.
    void rollHalfway(const QString& from, const QString& to) {
        label.setText(from);
        label.rollTo(to, 200ms, TimingCurve::linear());
        label.resize(label.sizeHint());
        sim.exec().advance(100ms);
    }
    QImage frame() { return label.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    static QImage columns(const QImage& image, int from, int to) { return image.copy(from, 0, to - from, image.height()); }

    platform::test::SimScope sim;
    NumericTextLabel label;
};

TEST_F(NumericTextLabelTest, OnlyTheChangedCharactersRollAndNeverHalfACharacter) {
    struct Case {
        QString from, to, prefix, outgoing, incoming, suffix;
    };
    const Case cases[] = {
        {"March 2026", "April 2026", "", "March", "April", " 2026"},
        {"May 2026", "May 2027", "May 202", "6", "7", ""},
        {"December 2026", "January 2027", "", "December 2026", "January 2027", ""},
        {"1299", "1300", "1", "299", "300", ""},
        {"9", "10", "", "9", "10", ""},
        // The emoji share their first UTF-16 unit, the accents their base letter.
        {QStringLiteral("a\U0001F600b"), QStringLiteral("a\U0001F601b"), "a", QStringLiteral("\U0001F600"), QStringLiteral("\U0001F601"), "b"},
        {QStringLiteral("e\u0301!"), QStringLiteral("e\u0300!"), "", QStringLiteral("e\u0301"), QStringLiteral("e\u0300"), "!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toStdString() + " -> " + c.to.toStdString());
        rollHalfway(c.from, c.to);
        QStringList drawn;
        for (const auto& piece : label.pieces()) drawn.append(piece.text);
        QStringList expected;
        for (const QString& part : {c.prefix, c.outgoing, c.incoming, c.suffix})
            if (!part.isEmpty()) expected.append(part);
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(label.text(), c.to);
    }
}

TEST_F(NumericTextLabelTest, HalfwayTheOldTextHasRisenAndTheNewOneComesFromBelow) {
    label.setText("April 2026");
    label.resize(label.sizeHint());
    const NumericTextLabel::Piece rest = label.pieces().front();
    rollHalfway("March 2026", "April 2026");
    ASSERT_TRUE(label.isRolling());
    const double p = label.progress();
    ASSERT_GT(p, 0.2);
    ASSERT_LT(p, 0.8);
    const double d = label.rollDistance();
    ASSERT_GT(d, 10);

    const auto pieces = label.pieces();
    ASSERT_EQ(pieces.size(), 3u);
    const auto& outgoing = pieces[0];
    const auto& incoming = pieces[1];
    const auto& suffix = pieces[2];
    EXPECT_DOUBLE_EQ(outgoing.origin.y(), rest.origin.y() - d * p);
    EXPECT_DOUBLE_EQ(outgoing.opacity, 1 - p);
    EXPECT_DOUBLE_EQ(incoming.origin.y(), rest.origin.y() + d * (1 - p));
    EXPECT_DOUBLE_EQ(incoming.opacity, p);
    EXPECT_DOUBLE_EQ(incoming.origin.x(), rest.origin.x());
    EXPECT_EQ(outgoing.origin.x(), incoming.origin.x());
    // The wider "March" shrinks into the room of "April" instead of running over the year.
    const QFontMetricsF metrics(label.font());
    EXPECT_LT(outgoing.scale, 1);
    EXPECT_NEAR(metrics.horizontalAdvance("March") * outgoing.scale, metrics.horizontalAdvance("April"), 1e-6);
    EXPECT_EQ(incoming.scale, 1);
    // The unchanged year stands where it stands at rest.
    EXPECT_EQ(suffix.origin.y(), rest.origin.y());
    EXPECT_EQ(suffix.opacity, 1);
    EXPECT_NEAR(suffix.origin.x(), rest.origin.x() + QFontMetricsF(label.font()).horizontalAdvance("April"), 1e-6);

    sim.exec().advance(200ms);
    EXPECT_FALSE(label.isRolling());
    ASSERT_EQ(label.pieces().size(), 1u);
    EXPECT_EQ(label.pieces().front().text, "April 2026");
    EXPECT_EQ(label.pieces().front().origin, rest.origin);
}

TEST_F(NumericTextLabelTest, DrawsTheUnchangedTextStillAndOnlyTheNewTextAfterwards) {
    rollHalfway("May 2026", "May 2027");
    const QImage halfway = frame();
    const int split = int(QFontMetricsF(label.font()).horizontalAdvance("May 202")) - 1;
    sim.exec().advance(200ms);
    const QImage after = frame();

    NumericTextLabel still(testFont());
    still.setPalette(label.palette());
    still.setText("May 2027");
    still.resize(label.size());
    EXPECT_EQ(after, still.grab().toImage().convertToFormat(QImage::Format_ARGB32));
    // The unchanged start is drawn alike halfway and at rest; the last digit is not.
    ASSERT_GT(split, 0);
    EXPECT_EQ(columns(halfway, 0, split), columns(after, 0, split));
    EXPECT_NE(columns(halfway, split + 1, after.width()), columns(after, split + 1, after.width()));
}

TEST_F(NumericTextLabelTest, ALongerOutgoingRunDrawsNothingOverTheUnchangedEnd) {
    rollHalfway("March 2026", "April 2026");
    const QImage halfway = frame();
    const int year = int(std::ceil(QFontMetricsF(label.font()).horizontalAdvance("April"))) + 1;
    sim.exec().advance(200ms);
    const QImage after = frame();
    EXPECT_EQ(columns(halfway, year, after.width()), columns(after, year, after.width()));
    EXPECT_NE(columns(halfway, 0, year), columns(after, 0, year));

    // A shorter one has room and is drawn at its size.
    rollHalfway("April 2026", "March 2026");
    EXPECT_EQ(label.pieces()[0].scale, 1);
}

TEST_F(NumericTextLabelTest, ChangesAtOnceWhenAnimationsAreOffOrItIsHidden) {
    label.setText("March 2026");
    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 4.0);
    label.rollTo("April 2026", 200ms, TimingCurve::linear());
    EXPECT_FALSE(label.isRolling());
    EXPECT_EQ(label.pieces().size(), 1u);
    EXPECT_EQ(label.text(), "April 2026");

    Defaults::standard().set(SettingsKeys::globalAnimationSpeed(), 1.0);
    label.hide();
    label.rollTo("May 2026", 200ms, TimingCurve::linear());
    EXPECT_FALSE(label.isRolling());
    EXPECT_EQ(label.text(), "May 2026");
}

TEST_F(NumericTextLabelTest, ARollInterruptedRollsOnFromItsTarget) {
    rollHalfway("March 2026", "April 2026");
    const double halfway = label.progress();
    ASSERT_GT(halfway, 0);
    label.rollTo("April 2026", 200ms, TimingCurve::linear());
    EXPECT_TRUE(label.isRolling()) << "the same text leaves the roll running";
    EXPECT_EQ(label.progress(), halfway);
    label.rollTo("May 2026", 200ms, TimingCurve::linear());
    EXPECT_EQ(label.progress(), 0);
    EXPECT_EQ(label.pieces()[0].text, "April");
    EXPECT_EQ(label.pieces()[1].text, "May");
    label.setText("June 2026");
    EXPECT_FALSE(label.isRolling());
    EXPECT_EQ(label.pieces().size(), 1u);
}

TEST_F(NumericTextLabelTest, KeepsALongOrMultilineTextToOneBoundedLine) {
    QString huge = QString("line\n").repeated(1000);
    huge.insert(NumericTextLabel::kMaxCharacters - 1, QStringLiteral("\U0001F600"));
    label.rollTo(huge, 200ms, TimingCurve::linear());
    EXPECT_LE(label.text().size(), NumericTextLabel::kMaxCharacters);
    EXPECT_FALSE(label.text().contains(u'\n'));
    EXPECT_FALSE(label.text().back().isHighSurrogate());
    sim.exec().advance(1s);
    EXPECT_FALSE(label.isRolling());
}

}  // namespace
