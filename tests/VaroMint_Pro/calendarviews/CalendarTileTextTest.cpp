#include "CalendarViewsFixture.h"

#include "VaroMint_Pro/calendar/CalendarDateText.h"
#include "VaroMint_Pro/calendar/tile/CalendarTileText.h"

namespace varomint {
namespace {

using platform::CalendarEvent;

class CalendarTileTextTest : public CalendarViewsTest {
protected:
    QLocale english{QLocale::English, QLocale::UnitedStates};

    static CalendarEvent event(QDateTime start, QDateTime end, bool isAllDay = false) {
        return {.id = QStringLiteral("e"), .calendar = QStringLiteral("Home"), .title = QStringLiteral("e"),
                .start = start, .end = end, .allDay = isAllDay};
    }
};

TEST_F(CalendarTileTextTest, TheDetailLineNamesTheDayOfTheStartAndItsTime) {
    const struct {
        const char* name;
        CalendarEvent event;
        const char* detail;
    } cases[] = {
        {"all day today", event(at(0, 0), at(1, 0), true), "Today · All day"},
        {"all day tomorrow", event(at(1, 0), at(2, 0), true), "Tomorrow · All day"},
        {"tomorrow morning", event(at(1, 9), at(1, 10)), "Tomorrow · 9:00 AM"},
        {"late tonight", event(at(0, 23, 30), at(1, 0, 30)), "Today · 11:30 PM"},
        {"running since yesterday", event(at(-1, 9), at(0, 13)), "Fri, Mar 13 · 9:00 AM"},
        {"a three-day holiday begun yesterday", event(at(-1, 0), at(2, 0), true), "Fri, Mar 13 · All day"},
        {"next week", event(at(5, 8, 15), at(5, 9)), "Thu, Mar 19 · 8:15 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarTileText::eventDetailLabel(c.event, kNow, english), QString::fromUtf8(c.detail));
    }
    // The tall layout's time line has no day.
    EXPECT_EQ(CalendarTileText::eventTimeLabel(event(at(1, 0), at(2, 0), true), english), "All day");
}

TEST_F(CalendarTileTextTest, TheEmptyStateSaysWhetherAccessIsMissing) {
    EXPECT_EQ(CalendarTileText::emptyStateText(true), "No calendar access");
    EXPECT_EQ(CalendarTileText::emptyStateText(false), "No upcoming events");
}

TEST_F(CalendarTileTextTest, DateTextsFollowTheLocalesOrderWithoutTheYear) {
    const QDate day(2026, 12, 15);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    EXPECT_EQ(CalendarDateText::weekdayMonthDay(day, english, false), "Tue, Dec 15");
    EXPECT_EQ(CalendarDateText::weekdayMonthDay(day, english, true), "Tuesday, Dec 15");
    EXPECT_EQ(CalendarDateText::weekdayMonthDay(day, german, true), "Dienstag, 15. Dez.");
    EXPECT_FALSE(CalendarDateText::weekdayMonthDay(day, french, false).contains(QStringLiteral("2026")));
    EXPECT_EQ(CalendarDateText::monthAndYear(day, english), "December 2026");
    EXPECT_EQ(CalendarDateText::monthAndYear(day, german), "Dezember 2026");
}

TEST_F(CalendarTileTextTest, TimesAreWrittenToTheMinuteInTheLocalesHourCycle) {
    const QDateTime time(QDate(2026, 3, 14), QTime(16, 30, 45));
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {
        {QLocale::c(), "16:30"},  // LANG=C.UTF-8, whose short format has seconds
        {english, "4:30 PM"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "16:30"},
        {QLocale(QLocale::German, QLocale::Germany), "16:30"},
        {QLocale(QLocale::French, QLocale::Canada), "16 h 30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(CalendarDateText::shortTime(time, c.locale), QString::fromUtf8(c.text));
    }
}

}  // namespace
}  // namespace varomint
