#include "ClockWidgetFixture.h"

#include "VaroMint_Pro/systemwidgets/clock/ClockComponents.h"
#include "VaroMint_Pro/systemwidgets/clock/ClockWidgetContent.h"

namespace {

using namespace clockwidgettest;
using varomint::ClockComponents;
using varomint::ClockDateFormat;
using varomint::ClockWidgetContent;

class ClockComponentsTest : public ClockWidgetTest {
protected:
    static QDateTime utc(int hour, int minute, int second = 0) {
        return QDateTime(QDate(2026, 3, 7), QTime(hour, minute, second), Qt::UTC);
    }
    static ClockComponents inUtc(const QDateTime& date, bool use24Hour, bool showSeconds,
                                 ClockDateFormat format = ClockDateFormat::system) {
        return ClockComponents::compute(date, QTimeZone("UTC"), use24Hour, format, showSeconds);
    }
};

// Twelve-hour time writes noon and midnight as 12, the hour without a leading zero and the
// period apart; twenty-four-hour time writes the hour with two digits.
TEST_F(ClockComponentsTest, TheTimeTextFollowsTheHourModeAndTheSeconds) {
    struct Case {
        QDateTime at;
        bool use24Hour;
        bool showSeconds;
        const char* time;
        const char* period;
    };
    const Case cases[] = {
        {utc(0, 5), false, false, "12:05", "AM"},    {utc(12, 5), false, false, "12:05", "PM"},
        {utc(13, 5), false, false, "1:05", "PM"},    {utc(11, 59, 59), false, true, "11:59:59", "AM"},
        {utc(9, 5, 7), false, true, "9:05:07", "AM"}, {utc(9, 5, 7), true, false, "09:05", "AM"},
        {utc(9, 5, 7), true, true, "09:05:07", "AM"}, {utc(0, 0), true, false, "00:00", "AM"},
        {utc(23, 0, 9), true, true, "23:00:09", "PM"},
    };
    for (const Case& c : cases) {
        const ClockComponents parts = inUtc(c.at, c.use24Hour, c.showSeconds);
        EXPECT_EQ(parts.time, QString::fromLatin1(c.time)) << qPrintable(c.at.toString(Qt::ISODate));
        EXPECT_EQ(parts.period, QString::fromLatin1(c.period)) << qPrintable(c.at.toString(Qt::ISODate));
        EXPECT_EQ(parts.hour, c.at.time().hour());
        EXPECT_EQ(parts.minute, c.at.time().minute());
        EXPECT_EQ(parts.second, c.at.time().second());
    }
}

TEST_F(ClockComponentsTest, DatesAreWrittenAsTheFormatAsksInTheUsersLocale) {
    const QDateTime at = utc(15, 0);
    EXPECT_EQ(inUtc(at, false, false, ClockDateFormat::system).shortDate, "3/7/26");
    EXPECT_EQ(inUtc(at, false, false, ClockDateFormat::monthDay).shortDate, "03/07");
    EXPECT_EQ(inUtc(at, false, false, ClockDateFormat::dayMonth).shortDate, "07/03");
    EXPECT_EQ(inUtc(at, false, false).wideDate, "Sat, Mar 7");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(inUtc(at, false, false, ClockDateFormat::system).shortDate, "07.03.26");
    EXPECT_EQ(inUtc(at, false, false, ClockDateFormat::monthDay).shortDate, "03/07");
}

// The hour, the period and both dates are those of the clock's zone: at 23:30 in UTC it is
// already the next morning in Tokyo, and still the afternoon in New York.
TEST_F(ClockComponentsTest, TheTimeAndTheDatesFollowTheClocksTimeZone) {
    const QDateTime at = utc(23, 30);
    const ClockComponents tokyo =
        ClockComponents::compute(at, QTimeZone("Asia/Tokyo"), false, ClockDateFormat::monthDay, false);
    EXPECT_EQ(tokyo.time, "8:30");
    EXPECT_EQ(tokyo.period, "AM");
    EXPECT_EQ(tokyo.shortDate, "03/08");
    EXPECT_EQ(tokyo.wideDate, "Sun, Mar 8");
    const ClockComponents kolkata = ClockComponents::compute(at, QTimeZone("Asia/Kolkata"), true, ClockDateFormat::system, true);
    EXPECT_EQ(kolkata.time, "05:00:00");
    EXPECT_EQ(kolkata.shortDate, "3/8/26");

    // No zone: the user's, New York here.
    const ClockComponents own = ClockComponents::compute(at, std::nullopt, false, ClockDateFormat::monthDay, false);
    EXPECT_EQ(own.time, "6:30");
    EXPECT_EQ(own.period, "PM");
    EXPECT_EQ(own.shortDate, "03/07");
}

TEST_F(ClockComponentsTest, AnEmptyOrUnknownZoneIdentifierMeansTheUsersZone) {
    EXPECT_EQ(ClockWidgetContent::timeZoneFor(QString()), std::nullopt);
    EXPECT_EQ(ClockWidgetContent::timeZoneFor(QStringLiteral("Mars/Olympus_Mons")), std::nullopt);
    EXPECT_EQ(ClockWidgetContent::timeZoneFor(QString(5000, u'A')), std::nullopt);
    const std::optional<QTimeZone> tokyo = ClockWidgetContent::timeZoneFor(QStringLiteral("Asia/Tokyo"));
    ASSERT_TRUE(tokyo);
    EXPECT_EQ(tokyo->id(), "Asia/Tokyo");
}

}  // namespace
