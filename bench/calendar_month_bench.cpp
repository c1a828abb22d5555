// Reading a calendar file of 5,000 events and building one month from it: the event store's
// month fetch through the iCalendar reader, then the month view's grid with a mark test per
// day. Goal: under 30 ms together.
#include "Platform/calendar/IcalCalendarStore.h"
#include "Platform/exec/RealClock.h"
#include "Platform/exec/RealExecutor.h"
#include "Platform/sim/SimSystemLog.h"
#include "Platform/watch/InotifyFolderWatcher.h"
#include "VaroMint_Pro/calendar/CalendarEventStore.h"
#include "VaroMint_Pro/calendar/panel/CalendarMonthGrid.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kEvents = 5000;
const QDate kMonth(2026, 3, 15);

// A year of one person's calendar: meetings every few hours, some all-day entries and a few
// weekly series.
const QTemporaryDir& calendarFolder() {
    static const QTemporaryDir dir = [] {
        QTemporaryDir d;
        QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//VaroMint bench//EN\r\n";
        const QDateTime first(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
        for (int i = 0; i < kEvents; ++i) {
            const QDateTime start = first.addSecs(qint64(i) * 6300);
            text += "BEGIN:VEVENT\r\nUID:event-" + QByteArray::number(i) + "\r\nSUMMARY:Event " + QByteArray::number(i) +
                    "\r\n";
            if (i % 10 == 0) {
                text += "DTSTART;VALUE=DATE:" + start.date().toString(u"yyyyMMdd").toLatin1() + "\r\n";
            } else {
                text += "DTSTART:" + start.toString(u"yyyyMMdd'T'HHmmss'Z'").toLatin1() + "\r\nDURATION:PT45M\r\n";
                if (i % 100 == 1) text += "RRULE:FREQ=WEEKLY;COUNT=40\r\n";
            }
            text += "END:VEVENT\r\n";
        }
        text += "END:VCALENDAR\r\n";
        QFile file(d.filePath(QStringLiteral("work.ics")));
        if (file.open(QIODevice::WriteOnly)) file.write(text);
        return d;
    }();
    return dir;
}

struct Calendars {
    platform::RealClock clock;
    platform::RealExecutor executor{clock};
    platform::InotifyFolderWatcher watcher{executor.main()};
    platform::sim::SimSystemLog log;
    platform::IcalCalendarStore store{{.evolutionFolder = {}, .sources = {calendarFolder().filePath(QStringLiteral("work.ics"))}},
                                      watcher, log};
};

// The month view's grid and its marks, as a drawing of it computes them.
int markedDays(const varomint::CalendarEventStore& events) {
    int marked = 0;
    for (const std::optional<QDate>& day : varomint::CalendarMonthGrid::monthDays(kMonth, Qt::Sunday))
        if (day && events.hasEvents(day->startOfDay())) ++marked;
    return marked;
}

void readFileAndBuildMonth(benchmark::State& state) {
    Calendars calendars;
    std::size_t shown = 0;
    for (auto _ : state) {
        // A new store reads the file again, as each opening of the panel does.
        varomint::CalendarEventStore events(calendars.store, calendars.clock);
        events.fetchMonthEvents(kMonth.startOfDay());
        shown = events.monthEvents().size();
        benchmark::DoNotOptimize(markedDays(events));
    }
    if (shown == 0) state.SkipWithError("the month has no events");
    state.SetLabel(std::to_string(shown) + " events in the month, goal < 30 ms");
}
BENCHMARK(readFileAndBuildMonth)->Unit(benchmark::kMillisecond);

void buildMonthFromFetchedEvents(benchmark::State& state) {
    Calendars calendars;
    varomint::CalendarEventStore events(calendars.store, calendars.clock);
    events.fetchMonthEvents(kMonth.startOfDay());
    for (auto _ : state) benchmark::DoNotOptimize(markedDays(events));
    state.SetLabel(std::to_string(events.monthEvents().size()) + " events in the month");
}
BENCHMARK(buildMonthFromFetchedEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
