#include "Platform/calendar/ICalendarReader.h"

#include <QColor>
#include <QFile>

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace Qt::StringLiterals;

QByteArray fixture(const char* name) {
    QFile f(QStringLiteral(VAROMINT_FIXTURES_DIR "/calendar/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

QDateTime utc(const char* iso) { return QDateTime::fromString(QLatin1String(iso), Qt::ISODate); }
QDateTime local(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

struct Occurrence {
    QString title;
    QDateTime start;
    QDateTime end;
    bool allDay = false;
    bool operator==(const Occurrence&) const = default;
};

void PrintTo(const Occurrence& o, std::ostream* os) {
    *os << o.title.toStdString() << ' ' << o.start.toUTC().toString(Qt::ISODate).toStdString() << "–"
        << o.end.toUTC().toString(Qt::ISODate).toStdString() << (o.allDay ? " all-day" : "");
}

std::vector<Occurrence> occurrences(const ICalendarReader::Reading& reading) {
    std::vector<Occurrence> out;
    for (const auto& e : reading.events) out.push_back({e.title.value_or(QString()), *e.start, *e.end, e.allDay});
    return out;
}

TEST(ICalendarReader, ExpandsEventsOverTheWindowOnly) {
    const struct {
        const char* name;
        const char* file;
        QDateTime start, end;
        std::vector<Occurrence> expected;
    } cases[] = {
        {"weekly in Berlin time across the change to summer time, one date excluded, one added, one moved",
         "recurring.ics",
         utc("2026-03-01T00:00:00Z"),
         utc("2026-04-01T00:00:00Z"),
         {{"Stand-up", utc("2026-03-02T08:00:00Z"), utc("2026-03-02T08:15:00Z")},
          {"Stand-up", utc("2026-03-09T08:00:00Z"), utc("2026-03-09T08:15:00Z")},
          {"Stand-up", utc("2026-03-18T08:00:00Z"), utc("2026-03-18T08:15:00Z")},
          {"Stand-up", utc("2026-03-30T07:00:00Z"), utc("2026-03-30T07:15:00Z")},
          {"Three days", utc("2026-03-10T12:00:00Z"), utc("2026-03-10T12:30:00Z")},
          {"Three days", utc("2026-03-11T12:00:00Z"), utc("2026-03-11T12:30:00Z")},
          {"Three days", utc("2026-03-12T12:00:00Z"), utc("2026-03-12T12:30:00Z")},
          {"Stand-up (moved)", utc("2026-03-23T09:00:00Z"), utc("2026-03-23T09:15:00Z")}}},
        {"an instance that started before the window and is still running",
         "recurring.ics",
         utc("2026-03-09T08:10:00Z"),
         utc("2026-03-09T09:00:00Z"),
         {{"Stand-up", utc("2026-03-09T08:00:00Z"), utc("2026-03-09T08:15:00Z")}}},
        {"a window after a counted rule has run out", "recurring.ics", utc("2026-03-13T00:00:00Z"),
         utc("2026-03-14T00:00:00Z"), {}},
        {"all-day events in local dates, a yearly one begun decades ago",
         "allday.ics",
         local(2026, 3, 1),
         local(2026, 4, 1),
         {{"Trip", local(2026, 3, 5), local(2026, 3, 8), true},
          {"Birthday", local(2026, 3, 12), local(2026, 3, 13), true}}},
        {"an all-day event ends at the midnight after its last day", "allday.ics", local(2026, 3, 8),
         local(2026, 3, 9), {}},
        {"a zone defined in the file, UTC and floating local time",
         "tzid.ics",
         utc("2026-01-14T00:00:00Z"),
         utc("2026-01-17T00:00:00Z"),
         {{"New York call", utc("2026-01-15T15:00:00Z"), utc("2026-01-15T16:00:00Z")},
          {"UTC review", utc("2026-01-15T12:00:00Z"), utc("2026-01-15T13:00:00Z")},
          {"Floating breakfast", local(2026, 1, 15, 8), local(2026, 1, 15, 8, 30)}}},
        {"broken events are skipped, the rest is read",
         "broken.ics",
         utc("2026-01-14T00:00:00Z"),
         utc("2026-01-17T00:00:00Z"),
         {{"Good", utc("2026-01-15T09:00:00Z"), utc("2026-01-15T10:00:00Z")}}},
        {"an empty window", "tzid.ics", utc("2026-01-15T12:00:00Z"), utc("2026-01-15T12:00:00Z"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reading = ICalendarReader::read(fixture(c.file), QStringLiteral("Home"), c.start, c.end);
        EXPECT_EQ(occurrences(reading), c.expected);
        for (const auto& e : reading.events) EXPECT_EQ(e.calendar, QStringLiteral("Home"));
    }
}

TEST(ICalendarReader, NamesEveryEventItSkips) {
    const auto reading = ICalendarReader::read(fixture("broken.ics"), QStringLiteral("Home"),
                                               utc("2026-01-14T00:00:00Z"), utc("2026-01-17T00:00:00Z"));
    for (const char* uid : {"broken-rule", "ancient", "no-start"}) {
        SCOPED_TRACE(uid);
        EXPECT_TRUE(reading.problems.filter(QLatin1String(uid)).size() == 1) << reading.problems.join(u'\n').toStdString();
    }
    EXPECT_TRUE(reading.problems.filter(QLatin1String("good")).isEmpty());
}

TEST(ICalendarReader, ARuleRepeatingEverySecondIsCappedOverADay) {
    const auto reading = ICalendarReader::read(fixture("secondly.ics"), QStringLiteral("Home"),
                                               utc("2026-01-15T00:00:00Z"), utc("2026-01-16T00:00:00Z"));
    ASSERT_EQ(reading.events.size(), std::size_t(ICalendarReader::kMaxInstancesPerEvent));
    EXPECT_EQ(reading.events.front().start, utc("2026-01-15T00:00:00Z"));
    EXPECT_EQ(reading.events.back().start, utc("2026-01-15T00:00:00Z").addSecs(ICalendarReader::kMaxInstancesPerEvent - 1));
    // The uncapped rule is cut at the instance cap; the counted one, which has to be walked
    // from its start, at the step cap, long before the window.
    EXPECT_EQ(reading.problems.filter(QLatin1String("\"tick\"")).size(), 1);
    EXPECT_EQ(reading.problems.filter(QLatin1String("\"counted-tick\"")).size(), 1);
}

TEST(ICalendarReader, RulesThatNeverFireInTheWindowEndQuietly) {
    for (const char* rule : {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30", "FREQ=MONTHLY;BYMONTHDAY=31;BYMONTH=4",
                             "FREQ=SECONDLY;BYSECOND=61", "FREQ=DAILY;UNTIL=19990101T000000Z"}) {
        SCOPED_TRACE(rule);
        const QByteArray text = QByteArray("BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:never\nDTSTART:20000101T000000Z\n"
                                           "DTEND:20000101T010000Z\nRRULE:") +
                                rule + "\nEND:VEVENT\nEND:VCALENDAR\n";
        const auto reading = ICalendarReader::read(text, QStringLiteral("Home"), utc("2026-01-01T00:00:00Z"),
                                                   utc("2026-02-01T00:00:00Z"));
        EXPECT_TRUE(reading.events.empty());
    }
}

// Far events are left out before parsing; what remains must read exactly as the whole text.
TEST(ICalendarReader, AWindowReadsAsTheWholeYearCutToIt) {
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\n";
    const char* forms[] = {
        "DTSTART:%1T093000Z\nDTEND:%1T103000Z\n",
        "DTSTART:%1T220000\nDURATION:PT3H\n",
        "DTSTART;VALUE=DATE:%1\n",
        "DTSTART;VALUE=DATE:%1\nDTEND;VALUE=DATE:%2\n",
        "DTSTART:%1T120000Z\nDURATION:P2DT1H\n",
        "DTSTART;TZID=Europe/Berlin:%1T080000\nDTEND;TZID=Europe/Berlin:%1T090000\n",
        "DTSTART:%1T070000Z\nRRULE:FREQ=WEEKLY;COUNT=6\n",
    };
    const QDate first(2026, 1, 1);
    for (int i = 0; i < 140; ++i) {
        const QDate day = first.addDays(i * 47 % 365);
        text += "BEGIN:VEVENT\nUID:e" + QByteArray::number(i) + "\nSUMMARY:Event " + QByteArray::number(i) + "\n" +
                QByteArray(forms[i % std::size(forms)])
                    .replace("%1", day.toString(u"yyyyMMdd").toLatin1())
                    .replace("%2", day.addDays(3).toString(u"yyyyMMdd").toLatin1()) +
                "END:VEVENT\n";
    }
    text += "END:VCALENDAR\n";
    const auto year = ICalendarReader::read(text, QStringLiteral("Home"), local(2025, 6, 1), local(2027, 6, 1));
    ASSERT_TRUE(year.problems.isEmpty()) << year.problems.join(u'\n').toStdString();
    for (const auto& [from, to] : {std::pair{local(2026, 3, 1), local(2026, 4, 1)}, {local(2026, 7, 9), local(2026, 7, 10)},
                                   {local(2026, 1, 1, 10), local(2026, 1, 1, 11)}, {local(2026, 12, 31), local(2027, 1, 1)}}) {
        SCOPED_TRACE(from.toString(Qt::ISODate).toStdString());
        std::vector<CalendarEvent> expected;
        for (const CalendarEvent& e : year.events)
            if (*e.start < to && (*e.end > from || (*e.end == *e.start && *e.start >= from))) expected.push_back(e);
        const auto window = ICalendarReader::read(text, QStringLiteral("Home"), from, to);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(window.events, expected);
    }
}

TEST(ICalendarReader, TextThatIsNoCalendarGivesNothing) {
    for (const char* text : {"", "hello", "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:2026", "BEGIN:VTODO\nEND:VTODO\n"}) {
        SCOPED_TRACE(text);
        const auto reading = ICalendarReader::read(QByteArray(text), QStringLiteral("Home"),
                                                   utc("2026-01-01T00:00:00Z"), utc("2027-01-01T00:00:00Z"));
        EXPECT_TRUE(reading.events.empty());
    }
}

QByteArray outsideInput(const char* name) {
    QFile f(QStringLiteral(VAROMINT_FIXTURES_DIR "/outside-input/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// A NUL byte ends its own line only: the events around it, and after it, are still read.
TEST(ICalendarReader, ANulByteHidesNothingButTheRestOfItsLine) {
    const QByteArray text = outsideInput("icalendar-nul-byte-in-a-line.ics");
    ASSERT_TRUE(text.contains('\0'));
    const auto reading = ICalendarReader::read(text, QStringLiteral("Home"), utc("2026-06-01T00:00:00Z"),
                                               utc("2026-07-01T00:00:00Z"));
    EXPECT_EQ(occurrences(reading),
              (std::vector<Occurrence>{{u"A"_s, utc("2026-06-10T10:00:00Z"), utc("2026-06-10T11:00:00Z")},
                                       {u"B"_s, utc("2026-06-20T10:00:00Z"), utc("2026-06-20T11:00:00Z")}}));
}

// What one event reads as cannot depend on the window asked for, whatever else the text holds.
TEST(ICalendarReader, AnEventReadsTheSameInANarrowAndAWideWindow) {
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"a NUL in a far event", outsideInput("icalendar-nul-byte-in-a-far-event.ics")},
        {"a NUL in a far event's summary",
         QByteArray("BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20260115T070000Z\nSUMMARY:a") + '\0' +
             "b\nEND:VEVENT\nBEGIN:VEVENT\nDTSTART:20260615T070000Z\nSUMMARY:June\nEND:VEVENT\nEND:VCALENDAR\n"},
    };
    const QDateTime narrowFrom = local(2026, 6, 1), narrowTo = local(2026, 7, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.text.contains('\0'));
        const auto wide = ICalendarReader::read(c.text, QStringLiteral("Home"), local(2026, 1, 1), narrowTo);
        const auto narrow = ICalendarReader::read(c.text, QStringLiteral("Home"), narrowFrom, narrowTo);
        std::vector<CalendarEvent> expected;
        for (const CalendarEvent& e : wide.events)
            if (*e.start < narrowTo && (*e.end > narrowFrom || (*e.end == *e.start && *e.start >= narrowFrom)))
                expected.push_back(e);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(narrow.events, expected);
        EXPECT_GT(wide.events.size(), expected.size());
    }
}

TEST(ICalendarReader, EventsTakeTheColourTheirCalendarNames) {
    const auto colourOf = [](const char* calendarLines) -> std::optional<QColor> {
        const QByteArray text = QByteArray("BEGIN:VCALENDAR\nVERSION:2.0\n") + calendarLines +
                                "BEGIN:VEVENT\nUID:a\nSUMMARY:a\nDTSTART:20260110T090000Z\nDURATION:PT1H\nEND:VEVENT\n"
                                "END:VCALENDAR\n";
        const auto reading = ICalendarReader::read(text, QStringLiteral("Home"), utc("2026-01-01T00:00:00Z"),
                                                   utc("2026-02-01T00:00:00Z"));
        EXPECT_EQ(reading.events.size(), 1u);
        return reading.events.empty() ? std::nullopt : reading.events.front().calendarColor;
    };
    const struct {
        const char* lines;
        std::optional<QColor> expected;
    } cases[] = {
        {"COLOR:turquoise\n", QColor(64, 224, 208)},
        {"X-APPLE-CALENDAR-COLOR:#1BADF8FF\n", QColor(0x1b, 0xad, 0xf8)},  // alpha dropped
        {"X-APPLE-CALENDAR-COLOR:#1badf8\nCOLOR:red\n", QColor(255, 0, 0)},  // the standard one first
        {"COLOR:not-a-colour\nX-APPLE-CALENDAR-COLOR:#00ff00\n", QColor(0, 255, 0)},
        {"COLOR:<script>\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(colourOf(c.lines), c.expected);
    }
}

}  // namespace
}  // namespace platform
