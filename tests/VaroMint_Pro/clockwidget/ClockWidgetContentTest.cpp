#include "ClockWidgetFixture.h"

#include "VaroMint_Pro/systemwidgets/clock/ClockTimeLabel.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"
#include "VaroMint_Pro/ui/LoopedSceneView.h"
#include "VaroMint_Pro/ui/ShrinkingLabel.h"

#include <QLayout>
#include <QPointer>

#include <chrono>

namespace {

using namespace clockwidgettest;
using namespace std::chrono_literals;
using varomint::ClockDateFormat;
using varomint::ClockSettings;
using varomint::ClockWidgetContent;
using L = ClockWidgetContent::Layout;

const QSizeF kCompact(48, 48);
const QSizeF kWide(120, 48);
const QSizeF kExtraWide(150, 48);
const QSizeF kTall(48, 110);

ClockSettings clock(bool use24Hour, bool showDate, bool showAnalogFace = true, bool showSeconds = false) {
    ClockSettings s;
    s.use24Hour = use24Hour;
    s.showDate = showDate;
    s.showAnalogFace = showAnalogFace;
    s.showSeconds = showSeconds;
    return s;
}

// The long side against the short one, strictly: 1.5 times is not yet wide, and only a
// horizontal dock's tile is ever extra wide.
TEST(ClockWidgetLayout, TheLayoutFollowsTheTilesProportionsAlongTheDock) {
    struct Case {
        QSizeF size;
        bool isVertical;
        bool showAnalogFace;
        L layout;
        bool extraWide;
    };
    const Case cases[] = {
        {{48, 48}, false, true, L::text, false},          {{48, 48}, true, true, L::text, false},
        {{72, 48}, false, true, L::text, false},          {{72.5, 48}, false, true, L::faceBesideText, false},
        {{72.5, 48}, false, false, L::largeText, false},  {{120, 48}, false, true, L::faceBesideText, false},
        {{120, 48}, true, true, L::text, false},          {{48, 120}, true, true, L::faceAboveText, false},
        {{48, 120}, true, false, L::largeText, false},    {{48, 120}, false, true, L::text, false},
        {{120, 48}, false, false, L::largeText, false},   {{150, 48}, false, true, L::faceBesideText, true},
        {{121, 48}, false, true, L::faceBesideText, true}, {{48, 500}, true, true, L::faceAboveText, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) +
                                 (c.isVertical ? " vertical" : " horizontal");
        EXPECT_EQ(ClockWidgetContent::layoutFor(c.size, c.isVertical, c.showAnalogFace), c.layout) << what;
        EXPECT_EQ(ClockWidgetContent::isExtraWide(c.size, c.isVertical), c.extraWide) << what;
    }
    // Exactly 2.5 times is not extra wide.
    EXPECT_FALSE(ClockWidgetContent::isExtraWide({120, 48}, false));
}

TEST(ClockWidgetLayout, ATileTicksEverySecondOnlyForTheFaceOrForSeconds) {
    EXPECT_FALSE(ClockWidgetContent::ticksEverySecond(kCompact, false, clock(false, false)));
    EXPECT_TRUE(ClockWidgetContent::ticksEverySecond(kWide, false, clock(false, false)));
    EXPECT_FALSE(ClockWidgetContent::ticksEverySecond(kWide, false, clock(false, false, false)));
    EXPECT_TRUE(ClockWidgetContent::ticksEverySecond(kCompact, false, clock(false, false, false, true)));
    EXPECT_TRUE(ClockWidgetContent::ticksEverySecond(kTall, true, clock(true, false)));

    const QDateTime at(QDate(2026, 3, 7), QTime(9, 30, 45, 250), Qt::UTC);
    EXPECT_EQ(ClockWidgetContent::delayToNextTick(at, true), 1s);
    EXPECT_EQ(ClockWidgetContent::delayToNextTick(at, false), 14750ms);
    EXPECT_EQ(ClockWidgetContent::delayToNextTick(QDateTime(QDate(2026, 3, 7), QTime(9, 31), Qt::UTC), false), 60s);
}

class ClockWidgetContentTest : public ClockWidgetTest {
protected:
    ClockWidgetContentTest() { setLocalTime(QDate(2026, 3, 7), QTime(9, 5, 7)); }

    // The rows' frames in the tile, top to bottom.
    static QList<QRect> rowFrames(const ClockWidgetContent& tile) {
        QList<QRect> out;
        for (QWidget* row : tile.findChildren<QWidget*>())
            if (qobject_cast<varomint::ShrinkingLabel*>(row) || qobject_cast<varomint::ClockTimeLabel*>(row))
                out.append(QRect(row->mapTo(&tile, QPoint()), row->size()));
        std::ranges::sort(out, {}, &QRect::top);
        return out;
    }
};

// The period heads the column when the date is below the time, and ends it when there is no
// date; twenty-four-hour time has none; an extra wide tile writes the wide date.
TEST_F(ClockWidgetContentTest, TheTextColumnHoldsThePeriodTheTimeAndTheDateAsConfigured) {
    struct Case {
        QSizeF size;
        bool isVertical;
        ClockSettings settings;
        QStringList rows;
    };
    ClockSettings monthDay24 = clock(true, true);
    monthDay24.dateFormat = ClockDateFormat::monthDay;
    ClockSettings tokyo = clock(true, false, true, true);
    tokyo.timezoneIdentifier = QStringLiteral("Asia/Tokyo");
    ClockSettings unknownZone = clock(true, false);
    unknownZone.timezoneIdentifier = QStringLiteral("Nowhere/Atlantis");
    const Case cases[] = {
        {kCompact, false, clock(false, false), {"9:05", "AM"}},
        {kCompact, false, clock(true, false), {"09:05"}},
        {kCompact, false, clock(false, true), {"AM", "9:05", "3/7/26"}},
        {kCompact, false, monthDay24, {"09:05", "03/07"}},
        {kCompact, false, clock(false, false, false, true), {"9:05:07", "AM"}},
        {kExtraWide, false, clock(false, true), {"AM", "9:05", "Sat, Mar 7"}},
        {{48, 200}, true, clock(false, true), {"AM", "9:05", "3/7/26"}},
        {kCompact, false, tokyo, {"23:05:07"}},
        {kCompact, false, unknownZone, {"09:05"}},
    };
    for (const Case& c : cases) {
        const ClockWidgetContent tile(c.size, c.isVertical, c.settings);
        EXPECT_EQ(tile.texts(), c.rows) << qPrintable(c.rows.join(u' '));
    }
}

TEST_F(ClockWidgetContentTest, RowsLineUpOnTheRightWithoutADateAndOnTheCentreWithOne) {
    ClockWidgetContent plain(kCompact, false, clock(false, false));
    plain.show();
    settle();
    const QList<QRect> right = rowFrames(plain);
    ASSERT_EQ(right.size(), 2);
    EXPECT_EQ(right[0].right(), right[1].right());
    EXPECT_LT(right[1].width(), right[0].width());

    ClockWidgetContent dated(kCompact, false, clock(true, true));
    dated.show();
    settle();
    const QList<QRect> centred = rowFrames(dated);
    ASSERT_EQ(centred.size(), 2);
    EXPECT_NEAR(centred[0].center().x(), centred[1].center().x(), 1);
    for (const QRect& r : centred) EXPECT_TRUE(QRect(0, 0, 48, 48).contains(r)) << r.x() << "," << r.y();
}

// Beside the face the column keeps the tile's height centre; the face is a square of 0.88 of
// the tile's short side.
TEST_F(ClockWidgetContentTest, TheFaceStandsBesideOrAboveTheTextColumn) {
    ClockWidgetContent beside(kWide, false, clock(false, false));
    beside.show();
    settle();
    ASSERT_TRUE(beside.face());
    EXPECT_EQ(beside.face()->size(), QSize(42, 42));
    const QRect face(beside.face()->mapTo(&beside, QPoint()), beside.face()->size());
    EXPECT_NEAR(face.center().y(), 24, 1);
    for (const QRect& row : rowFrames(beside)) EXPECT_GE(row.left(), face.right() + 4);

    ClockWidgetContent above(kTall, true, clock(false, false));
    above.show();
    settle();
    ASSERT_TRUE(above.face());
    const QRect top(above.face()->mapTo(&above, QPoint()), above.face()->size());
    EXPECT_NEAR(top.center().x(), 24, 1);
    for (const QRect& row : rowFrames(above)) EXPECT_GE(row.top(), top.bottom() + 3);

    EXPECT_FALSE(ClockWidgetContent(kWide, false, clock(false, false, false)).face());
    EXPECT_FALSE(ClockWidgetContent(kCompact, false, clock(false, false)).face());
}

// A minute clock changes on the minute, not a minute after it was shown; a hidden one stops and
// shows the time again as soon as it is back.
TEST_F(ClockWidgetContentTest, AShownTileTicksOnTheMinuteAndAHiddenOneRests) {
    setLocalTime(QDate(2026, 3, 7), QTime(9, 30, 45));
    ClockWidgetContent tile(kCompact, false, clock(false, false));
    tile.show();
    settle();
    EXPECT_EQ(tile.texts().first(), "9:30");
    sim.exec().advance(14s);
    settle();
    EXPECT_EQ(tile.texts().first(), "9:30");
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(tile.texts().first(), "9:31");
    sim.exec().advance(60s);
    settle();
    EXPECT_EQ(tile.texts().first(), "9:32");

    tile.hide();
    settle();
    EXPECT_FALSE(tile.isTicking());
    sim.exec().advance(5min);
    settle();
    EXPECT_EQ(tile.texts().first(), "9:32");
    tile.show();
    settle();
    EXPECT_EQ(tile.texts().first(), "9:37");
}

TEST_F(ClockWidgetContentTest, ATileWithSecondsTicksEverySecond) {
    setLocalTime(QDate(2026, 3, 7), QTime(23, 59, 58));
    ClockWidgetContent tile(kCompact, false, clock(true, false, false, true));
    tile.show();
    settle();
    EXPECT_EQ(tile.texts(), QStringList{"23:59:58"});
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(tile.texts(), QStringList{"23:59:59"});
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(tile.texts(), QStringList{"00:00:00"});
}

// The face plays from the current second, and a new minute draws the minute hand anew.
TEST_F(ClockWidgetContentTest, TheFacePlaysTheCurrentSecondAndRedrawsForANewMinute) {
    setLocalTime(QDate(2026, 3, 7), QTime(15, 0, 20));
    ClockWidgetContent tile(kWide, false, clock(false, false));
    tile.show();
    settle();
    varomint::LoopedSceneView* face = tile.face();
    ASSERT_TRUE(face);
    ASSERT_EQ(face->frameCount(), 60);
    EXPECT_EQ(face->currentFrame(), 20);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(face->currentFrame(), 21);

    // Centre (21, 21), radius 18.48: below the centre lies the minute hand at half past only.
    const auto minuteHandDown = [&] {
        const QImage picture = face->grab().toImage();
        // The hand is two points wide: one of the three pixels across it is covered whole.
        for (const int x : {20, 21, 22}) {
            const QRgb p = picture.pixel(x, 21 + 9);
            if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200) return true;
        }
        return false;
    };
    EXPECT_FALSE(minuteHandDown());
    sim.exec().advance(30min);
    settle();
    EXPECT_EQ(tile.components().minute, 30);
    EXPECT_TRUE(minuteHandDown());
}

// A wide tile's face ticks each second; its text column, showing minutes, is left as it is (and
// not drawn again) until the minute changes.
TEST_F(ClockWidgetContentTest, TheFacesSecondsLeaveTheTextColumnAsItIs) {
    setLocalTime(QDate(2026, 3, 7), QTime(15, 0, 58));
    ClockWidgetContent tile(kWide, false, clock(false, false));
    tile.show();
    settle();
    const QPointer<varomint::ClockTimeLabel> label = tile.findChild<varomint::ClockTimeLabel*>();
    ASSERT_TRUE(label);
    sim.exec().advance(1s);
    settle();
    EXPECT_EQ(tile.components().second, 59);
    EXPECT_EQ(tile.findChild<varomint::ClockTimeLabel*>(), label.data()) << "the same label, not a new one";
    EXPECT_TRUE(label);
    sim.exec().advance(1s);
    settle();
    EXPECT_FALSE(label) << "a new minute writes the time anew";
    ASSERT_TRUE(tile.findChild<varomint::ClockTimeLabel*>());
    EXPECT_EQ(tile.findChild<varomint::ClockTimeLabel*>()->text(), tile.components().time);
}

// Pictures to look at: the digital tile compact, wide, with the date and in 24-hour time, and
// the analog face beside and above the time, in both schemes.
TEST_F(ClockWidgetContentTest, RendersEveryLayoutInBothSchemes) {
    setLocalTime(QDate(2026, 3, 7), QTime(10, 9, 30));
    ClockSettings extraWideDate = clock(false, true);
    extraWideDate.dateFormat = ClockDateFormat::system;
    const struct {
        const char* name;
        QSizeF size;
        bool isVertical;
        ClockSettings settings;
    } shots[] = {
        {"compact", kCompact, false, clock(false, false)},
        {"compact-date", kCompact, false, clock(false, true)},
        {"compact-24h-seconds", kCompact, false, clock(true, false, true, true)},
        {"wide-digital", kWide, false, clock(false, false, false)},
        {"wide-digital-24h-date", kWide, false, clock(true, true, false)},
        {"wide-analog", kWide, false, clock(false, false)},
        {"extra-wide-analog-date", kExtraWide, false, extraWideDate},
        {"tall-analog", kTall, true, clock(true, true)},
    };
    for (const bool dark : {false, true}) {
        std::optional<DarkPalette> palette;
        if (dark) palette.emplace();
        for (const auto& shot : shots) {
            ClockWidgetContent tile(shot.size, shot.isVertical, shot.settings);
            tile.show();
            settle();
            EXPECT_FALSE(tile.texts().isEmpty());
            savePicture(tile, QStringLiteral("clock-%1-%2").arg(QLatin1StringView(shot.name), dark ? "dark" : "light"));
        }
    }
}

}  // namespace
