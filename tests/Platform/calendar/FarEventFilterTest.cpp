#include "Platform/calendar/FarEventFilter.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace platform {
namespace {

qint64 ms(const char* iso) { return QDateTime::fromString(QLatin1String(iso), Qt::ISODate).toMSecsSinceEpoch(); }

// The window is March 2026; "far" is well over the slack away from it.
bool takenOut(const QByteArray& eventLines) {
    const QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:neighbour\nDTSTART:20260310T090000Z\n"
                            "END:VEVENT\nBEGIN:VEVENT\nUID:subject\n" +
                            eventLines + "END:VEVENT\nEND:VCALENDAR\n";
    const QByteArray result =
        FarEventFilter::withoutFarEvents(text, ms("2026-03-01T00:00:00Z"), ms("2026-04-01T00:00:00Z"));
    EXPECT_TRUE(result.contains("UID:neighbour")) << result.toStdString();
    EXPECT_TRUE(result.endsWith("END:VCALENDAR\n")) << result.toStdString();
    return !result.contains("UID:subject");
}

TEST(FarEventFilter, TakesOutOnlyPlainEventsThatCannotReachTheWindow) {
    const struct {
        const char* lines;
        bool out;
    } cases[] = {
        {"DTSTART:20260110T090000Z\nDTEND:20260110T100000Z\n", true},
        {"DTSTART;VALUE=DATE:20260110\n", true},
        {"DTSTART:20260610T090000\nDURATION:PT45M\n", true},
        {"DTST\n ART:20260110T090000Z\nSUMMARY:folded\n  over lines\n", true},
        {"dtstart:20260110T090000Z\n", true},
        // Inside or near enough that a zone's offset could bring it in.
        {"DTSTART:20260315T090000Z\nDTEND:20260315T100000Z\n", false},
        {"DTSTART;VALUE=DATE:20260228\n", false},
        {"DTSTART:20260401T010000\n", false},
        {"DTSTART:20260110T090000Z\nDURATION:P60D\n", false},
        {"DTSTART:20260110T090000Z\nDTEND:20260305T090000Z\n", false},
        // What only the parser can judge.
        {"DTSTART:20260110T090000Z\nRRULE:FREQ=WEEKLY\n", false},
        {"DTSTART:20260110T090000Z\nRDATE:20260310T090000Z\n", false},
        {"DTSTART:20260110T090000Z\nRECURRENCE-ID:20260310T090000Z\n", false},
        {"DTSTART;TZID=Europe/Berlin:20260110T090000\n", false},
        {"DTSTART:20260110T090000Z\nBEGIN:VALARM\nTRIGGER:-PT5M\nEND:VALARM\n", false},
        {"DTSTART:2026011\n", false},
        {"DTSTART:15000110T090000Z\n", false},
        {"DTSTART:20260110T090000Z\nDTSTART:20260310T090000Z\n", false},
        {"DTSTART:20260110T090000Z\nDURATION:-P1D\n", false},
        {"DTSTART;VALUE=DATE:20260110\nDTEND:20260310T090000Z\n", false},
        {"SUMMARY:no start\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(takenOut(c.lines), c.out);
    }
}

TEST(FarEventFilter, LeavesEventsOutsideACalendarAndUnfinishedTextAlone) {
    const QByteArray window[] = {"2026-03-01T00:00:00Z", "2026-04-01T00:00:00Z"};
    for (const QByteArray& text : {QByteArray("BEGIN:VEVENT\nUID:bare\nDTSTART:20260110T090000Z\nEND:VEVENT\n"),
                                  QByteArray("BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:cut\nDTSTART:20260110T090000Z\n"),
                                  QByteArray("END:VEVENT\nEND:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20260110T090000Z\n")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(FarEventFilter::withoutFarEvents(text, ms(window[0]), ms(window[1])), text);
    }
}

}  // namespace
}  // namespace platform
