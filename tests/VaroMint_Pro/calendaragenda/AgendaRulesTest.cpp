#include "VaroMint_Pro/calendar/agenda/DailyAgendaPanel.h"
#include "VaroMint_Pro/calendar/agenda/DailyAgendaWidgetContent.h"
#include "VaroMint_Pro/calendar/rows/CalendarEventRow.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/VirtualClock.h"
#include "Platform/symbols/Symbols.h"
#include "Platform/test/SimScope.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/ui/ViewKitKeys.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPalette>

#include <gtest/gtest.h>

#include "fixtures/LocaleScope.h"

namespace varomint {
namespace {

using platform::CalendarEvent;
using Layout = DailyAgendaWidgetContent::Layout;

const QDate kDay(2026, 3, 14);
QDateTime at(int hour, int minute = 0) { return QDateTime(kDay, QTime(hour, minute)); }

CalendarEvent timed(const QString& title, int fromHour, int toHour) {
    CalendarEvent e;
    e.id = title;
    e.title = title;
    e.start = at(fromHour);
    e.end = at(toHour);
    return e;
}

CalendarEvent allDay(const QString& title) {
    CalendarEvent e;
    e.id = title;
    e.title = title;
    e.start = QDateTime(kDay, QTime(0, 0));
    e.end = QDateTime(kDay.addDays(1), QTime(0, 0));
    e.allDay = true;
    return e;
}

QStringList titles(const std::vector<CalendarEvent>& events) {
    QStringList out;
    for (const CalendarEvent& e : events) out << e.title.value_or(QString());
    return out;
}

// The hour as the times of these tests read in the United States.
QString shortTime(int hour) { return QTime(hour, 0).toString(QStringLiteral("h:mm AP")); }

TEST(CalendarEventRowTest, RunningAndOverFollowTheClockOnlyInRelativeMode) {
    const test::LocaleScope usEnglish{QLocale(QLocale::English, QLocale::UnitedStates)};
    const CalendarEvent meeting = timed(QStringLiteral("Review"), 10, 11);
    struct Case {
        QDateTime now;
        bool relative;
        bool running;
        bool over;
    };
    const Case cases[] = {
        {at(9, 59), true, false, false},  {at(10), true, true, false},   // starting now is running
        {at(10, 59), true, true, false},  {at(11), true, false, true},   // ending now is over
        {at(12), false, false, false},    {at(10, 30), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString() + (c.relative ? " relative" : " plain"));
        EXPECT_EQ(CalendarEventRow::isHappeningNow(meeting, c.relative, c.now), c.running);
        EXPECT_EQ(CalendarEventRow::isOver(meeting, c.relative, c.now), c.over);
        const QString line = CalendarEventRow::timeLineText(meeting, c.relative, c.now);
        EXPECT_EQ(line, c.running ? QStringLiteral("Now \u00b7 until ") + shortTime(11)
                                  : shortTime(10) + QStringLiteral(" \u2013 ") + shortTime(11));
    }
}

TEST(CalendarEventRowTest, AllDayAndMissingDatesAreNeverRunning) {
    const CalendarEvent holiday = allDay(QStringLiteral("Holiday"));
    for (const bool relative : {false, true}) {
        EXPECT_EQ(CalendarEventRow::timeLineText(holiday, relative, at(12)), QStringLiteral("All Day"));
        EXPECT_FALSE(CalendarEventRow::isOver(holiday, relative, at(12).addDays(3)));
        EXPECT_FALSE(CalendarEventRow::isHappeningNow(holiday, relative, at(12)));
    }
    CalendarEvent noEnd = timed(QStringLiteral("Open"), 10, 11);
    noEnd.end.reset();
    EXPECT_TRUE(CalendarEventRow::isOver(noEnd, true, at(9)));
    EXPECT_FALSE(CalendarEventRow::isHappeningNow(noEnd, true, at(10, 30)));
}

TEST(CalendarEventRowTest, RowDrawsTitleColourAndDimmingFromItsEvent) {
    platform::test::SimScope sim;
    sim.clock().setWallTime(at(11, 30));
    CalendarEvent untitled = timed(QStringLiteral("x"), 10, 11);
    untitled.title.reset();
    CalendarEventRow over(untitled, true, sim.platform().clock());
    over.resize(240, 40);
    EXPECT_EQ(over.titleLabel()->text(), QString());
    EXPECT_EQ(over.titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(over.isOver());
    EXPECT_DOUBLE_EQ(over.rowOpacity(), CalendarEventRow::kDimmedOpacity);
    EXPECT_EQ(CalendarEventRow::barColor(untitled), QApplication::palette().color(QPalette::Highlight));

    CalendarEvent coloured = timed(QStringLiteral("<b>Long title that goes on and on beyond any row width</b>"), 11, 12);
    coloured.calendarColor = QColor(0x12, 0x34, 0x56);
    CalendarEventRow running(coloured, true, sim.platform().clock());
    running.resize(160, 40);
    EXPECT_TRUE(running.isHappeningNow());
    EXPECT_DOUBLE_EQ(running.rowOpacity(), 1.0);
    EXPECT_EQ(CalendarEventRow::barColor(coloured), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(running.titleLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(running.titleLabel()->text().startsWith(QStringLiteral("<b>Long")));

    // The running line is in the program's accent colour, the custom one when set.
    Defaults::standard().set(SettingsKeys::customAccentColor(), CodableColor{1, 0, 0});
    running.refresh();
    EXPECT_EQ(running.timeLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST(DailyAgendaTileTest, LayoutAndRowLimitFollowTheSlotShape) {
    struct Case {
        QSizeF size;
        bool vertical;
        Layout layout;
        int rows;
        bool headerColumn;
    };
    const Case cases[] = {
        {{60, 60}, false, Layout::compact, 2, false},  {{120, 60}, false, Layout::wide, 2, false},
        {{180, 60}, false, Layout::wide, 2, true},     {{90, 60}, false, Layout::compact, 2, false},  // exactly 1.5
        {{60, 120}, true, Layout::tall, 2, false},     {{60, 180}, true, Layout::tall, 3, false},
        {{120, 60}, true, Layout::compact, 2, false},  {{60, 120}, false, Layout::compact, 2, false},
        {{60, 150}, true, Layout::tall, 2, false},  // exactly 2.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << (c.vertical ? " vertical" : ""));
        EXPECT_EQ(DailyAgendaWidgetContent::layoutFor(c.size, c.vertical), c.layout);
        EXPECT_EQ(DailyAgendaWidgetContent::rowLimit(c.size, c.vertical), c.rows);
        if (c.layout == Layout::wide) {
            EXPECT_EQ(DailyAgendaWidgetContent::showsHeaderColumn(c.size), c.headerColumn);
        }
    }
}

TEST(DailyAgendaTileTest, VisibleRowsFillFromTheEndOnceFewRemain) {
    const test::LocaleScope usEnglish{QLocale(QLocale::English, QLocale::UnitedStates)};
    const CalendarEvent holiday = allDay(QStringLiteral("Holiday"));
    struct Case {
        const char* name;
        std::vector<CalendarEvent> today;
        QDateTime now;
        QStringList remaining;
        QStringList visible;
    };
    const Case cases[] = {
        {"one ahead",
         {timed("Nine", 9, 10), timed("Eleven", 11, 12), timed("Three", 15, 16)},
         at(13),
         {"Three"},
         {"Eleven", "Three"}},
        {"all-day and one ahead", {holiday, timed("Three", 15, 16)}, at(13), {"Holiday", "Three"}, {"Holiday", "Three"}},
        {"all-day and two over",
         {holiday, timed("Nine", 9, 10), timed("Eleven", 11, 12)},
         at(13),
         {"Holiday"},
         {"Nine", "Eleven"}},
        {"ending now is over", {timed("Two", 14, 15)}, at(15), {}, {"Two"}},
        {"many ahead", {timed("A", 14, 15), timed("B", 15, 16), timed("C", 16, 17)}, at(13), {"A", "B", "C"}, {"A", "B"}},
        {"empty day", {}, at(13), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titles(DailyAgendaWidgetContent::remainingEvents(c.today, c.now)), c.remaining);
        EXPECT_EQ(titles(DailyAgendaWidgetContent::visibleEvents(c.today, c.now, 2)), c.visible);
    }
    const CalendarEvent two = timed(QStringLiteral("Two"), 14, 15);
    EXPECT_EQ(DailyAgendaWidgetContent::timeLabel(two, at(14, 30)), QStringLiteral("Now"));
    EXPECT_EQ(DailyAgendaWidgetContent::timeLabel(two, at(15)), shortTime(14));
    EXPECT_TRUE(DailyAgendaWidgetContent::hasEnded(two, at(15)));
    EXPECT_EQ(DailyAgendaWidgetContent::timeLabel(holiday, at(15)), QStringLiteral("All day"));
    EXPECT_FALSE(DailyAgendaWidgetContent::hasEnded(holiday, at(23, 59)));
}

TEST(DailyAgendaPanelTest, SummaryCountsWhatIsLeft) {
    const CalendarEvent holiday = allDay(QStringLiteral("Holiday"));
    struct Case {
        const char* name;
        std::vector<CalendarEvent> today;
        bool denied;
        QString summary;
    };
    const Case cases[] = {
        {"three of five",
         {timed("A", 8, 9), timed("B", 10, 11), timed("C", 13, 14), timed("D", 15, 16), timed("E", 17, 18)},
         false,
         "3 of 5 events left"},
        {"all-day counts as left", {holiday, timed("A", 8, 9)}, false, "1 of 2 events left"},
        {"every event over", {timed("A", 8, 9), timed("B", 10, 12)}, false, "All done for today"},
        {"empty day", {}, false, "No events today"},
        {"access refused", {}, true, "Calendar access needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyAgendaPanel::summaryText(c.today, c.denied, at(12)), c.summary);
    }
}

TEST(DailyAgendaTileTest, EverySymbolTheAgendaDrawsIsInThePlatformSet) {
    platform::test::SimScope sim;
    const QStringList catalogue = sim.platform().symbols().catalogue();
    for (const char* name : {"checkmark", "checkmark.circle", "exclamationmark.triangle", "chevron.right"})
        EXPECT_TRUE(catalogue.contains(QLatin1String(name))) << name;
}

}  // namespace
}  // namespace varomint
