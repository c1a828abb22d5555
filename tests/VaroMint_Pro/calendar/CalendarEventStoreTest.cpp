#include "VaroMint_Pro/calendar/CalendarEventStore.h"

#include "Platform/exec/Clock.h"
#include "Platform/core/Platform.h"
#include "Platform/sim/Journal.h"
#include "Platform/test/SimScope.h"

#include "fixtures/http/RunTask.h"

#include <gtest/gtest.h>

void PrintTo(const QStringList& list, std::ostream* os) { *os << '"' << list.join(QStringLiteral("\", \"")).toStdString() << '"'; }

namespace varomint {
namespace {

using platform::CalendarAuthorization;
using platform::CalendarEvent;

class FixedClock final : public platform::Clock {
public:
    explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime now() const override { return now_.toUTC(); }
    platform::Duration uptime() const override { return {}; }
    platform::Duration continuous() const override { return {}; }

private:
    QDateTime now_;
};

// The user's calendars: events as given, access as set, and every window a database was asked.
class FakeCalendars final : public platform::CalendarStore {
public:
    CalendarAuthorization status = CalendarAuthorization::fullAccess;
    CalendarAuthorization statusAfterRequest = CalendarAuthorization::fullAccess;
    platform::Result<bool> answer = true;
    std::vector<CalendarEvent> events;
    std::vector<std::pair<QDateTime, QDateTime>> windows;
    int databases = 0;

    CalendarAuthorization authorizationStatus() const override { return status; }
    platform::Task<platform::Result<bool>> requestFullAccess() override {
        status = statusAfterRequest;
        co_return answer;
    }
    std::unique_ptr<platform::CalendarDatabase> newDatabase() override {
        ++databases;
        return std::make_unique<Database>(*this);
    }

private:
    class Database final : public platform::CalendarDatabase {
    public:
        explicit Database(FakeCalendars& owner) : owner_(owner) {}
        std::vector<CalendarEvent> events(const QDateTime& start, const QDateTime& end) override {
            owner_.windows.emplace_back(start, end);
            std::vector<CalendarEvent> out;
            for (const auto& e : owner_.events)
                if (!e.start || !e.end || (*e.start < end && *e.end > start)) out.push_back(e);
            return out;
        }
        platform::Subscription onChanged(platform::Cb<>) override { return {}; }

    private:
        FakeCalendars& owner_;
    };
};

// A Saturday noon, local time.
const QDateTime kNow(QDate(2026, 3, 14), QTime(12, 0));
QDateTime at(int day, int hour, int minute = 0) { return QDateTime(kNow.date().addDays(day), QTime(hour, minute)); }

CalendarEvent timed(const char* title, QDateTime start, QDateTime end) {
    return {QString::fromUtf8(title), QStringLiteral("Home"), QString::fromUtf8(title), start, end, false};
}
CalendarEvent allDay(const char* title, int day, int days = 1) {
    return {QString::fromUtf8(title), QStringLiteral("Home"), QString::fromUtf8(title), at(day, 0), at(day + days, 0), true};
}

QStringList titles(const std::vector<CalendarEvent>& events) {
    QStringList out;
    for (const auto& e : events) out.append(e.title.value_or(QString()));
    return out;
}

platform::Task<bool> requested(CalendarEventStore& store) {
    co_await store.requestAccess();
    co_return true;
}

class CalendarEventStoreTest : public ::testing::Test {
protected:
    platform::test::SimScope sim;
    FakeCalendars calendars;
    FixedClock clock{kNow};
};

TEST_F(CalendarEventStoreTest, AnAccessRequestSetsTheTwoFlags) {
    const struct {
        const char* name;
        CalendarAuthorization after;
        platform::Result<bool> answer;
        bool granted, denied;
    } cases[] = {
        {"allowed", CalendarAuthorization::fullAccess, true, true, false},
        {"refused", CalendarAuthorization::denied, false, false, true},
        {"write-only", CalendarAuthorization::writeOnly, false, false, true},
        {"failed", CalendarAuthorization::restricted, std::unexpected(platform::Error::notPermitted()), false, true},
        {"dismissed, still undecided", CalendarAuthorization::notDetermined, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calendars.status = CalendarAuthorization::notDetermined;
        calendars.statusAfterRequest = c.after;
        calendars.answer = c.answer;
        CalendarEventStore store(calendars, clock);
        ASSERT_TRUE(runTask(sim, requested(store)));
        EXPECT_EQ(store.accessGranted(), c.granted);
        EXPECT_EQ(store.accessDenied(), c.denied);
    }
}

TEST_F(CalendarEventStoreTest, WithoutFullAccessNoFetchAsksOrChangesAnything) {
    calendars.events = {timed("Lunch", at(0, 13), at(0, 14))};
    for (auto status : {CalendarAuthorization::notDetermined, CalendarAuthorization::denied,
                        CalendarAuthorization::writeOnly, CalendarAuthorization::restricted}) {
        SCOPED_TRACE(int(status));
        calendars.status = status;
        calendars.windows.clear();
        CalendarEventStore store(calendars, clock);
        store.fetchUpcomingEvents();
        store.fetchTodayEvents();
        store.fetchMonthEvents(kNow);
        EXPECT_TRUE(calendars.windows.empty());
        EXPECT_FALSE(store.accessGranted());
        EXPECT_TRUE(store.upcomingEvents().empty() && store.todayEvents().empty() && store.monthEvents().empty());
    }
}

TEST_F(CalendarEventStoreTest, AccessGrantedElsewhereIsPickedUpByTheNextFetchWithAFreshStore) {
    calendars.status = CalendarAuthorization::denied;
    calendars.events = {timed("Lunch", at(0, 13), at(0, 14))};
    CalendarEventStore store(calendars, clock);
    store.fetchTodayEvents();
    EXPECT_FALSE(store.accessGranted());
    calendars.status = CalendarAuthorization::fullAccess;
    int storeChanges = 0;
    QObject::connect(&store, &CalendarEventStore::storeChanged, [&] { ++storeChanges; });
    store.fetchTodayEvents();
    EXPECT_TRUE(store.accessGranted());
    EXPECT_FALSE(store.accessDenied());
    EXPECT_EQ(calendars.databases, 2);
    EXPECT_EQ(storeChanges, 1);
    EXPECT_EQ(titles(store.todayEvents()), QStringList{"Lunch"});
}

TEST_F(CalendarEventStoreTest, FetchesFilterSortAndCutTheirLists) {
    calendars.events = {
        timed("in 31 days", at(31, 12, 1), at(31, 13)),
        timed("fourth", at(4, 9), at(4, 10)),
        timed("ended a minute ago", at(0, 11), at(0, 11, 59)),
        timed("no end", at(0, 15), at(0, 15)),
        timed("second", at(1, 9), at(1, 10)),
        allDay("holiday", 0),
        timed("running since yesterday", at(-1, 12), at(0, 13)),
        timed("fifth", at(5, 9), at(5, 10)),
        timed("midnight", at(0, 0), at(0, 1)),
        timed("this morning", at(0, 8), at(0, 9)),
    };
    calendars.events[3].end.reset();
    CalendarEventStore store(calendars, clock);
    store.fetchUpcomingEvents();
    store.fetchTodayEvents();
    EXPECT_EQ(titles(store.upcomingEvents()), (QStringList{"running since yesterday", "holiday", "second"}));
    EXPECT_EQ(titles(store.todayEvents()),
              (QStringList{"holiday", "running since yesterday", "midnight", "this morning", "ended a minute ago"}));
    EXPECT_EQ(calendars.windows.at(0), std::make_pair(kNow, kNow.addDays(30)));
}

TEST_F(CalendarEventStoreTest, AMonthIsAskedFromItsFirstMidnightToTheNext) {
    for (const QDateTime& date : {QDateTime(QDate(2028, 2, 1), QTime(0, 0)), QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59)),
                                  QDateTime(QDate(2028, 2, 15), QTime(12, 0))}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        calendars.windows.clear();
        CalendarEventStore store(calendars, clock);
        store.fetchMonthEvents(date);
        ASSERT_EQ(calendars.windows.size(), 1u);
        EXPECT_EQ(calendars.windows[0],
                  std::make_pair(QDateTime(QDate(2028, 2, 1), QTime(0, 0)), QDateTime(QDate(2028, 3, 1), QTime(0, 0))));
    }
}

TEST_F(CalendarEventStoreTest, DaysAreCoveredAsTheViewsMarkThem) {
    calendars.events = {
        allDay("trip", 2, 3),
        timed("late", at(5, 22), at(6, 2)),
        timed("to midnight", at(8, 20), at(9, 0)),
        timed("meeting", at(10, 9), at(10, 10)),
        timed("early", at(10, 0), at(10, 0, 30)),
        allDay("birthday", 10),
    };
    CalendarEventStore store(calendars, clock);
    EXPECT_FALSE(store.hasEvents(at(2, 12)));  // nothing fetched yet
    store.fetchMonthEvents(kNow);
    const struct {
        int day;
        QStringList expected;
    } days[] = {
        {2, {"trip"}}, {3, {}}, {4, {}}, {5, {"late"}}, {6, {"late"}}, {8, {"to midnight"}}, {9, {"to midnight"}},
        {10, {"early", "birthday", "meeting"}}, {11, {}},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.day);
        EXPECT_EQ(titles(store.eventsOn(at(d.day, 15))), d.expected);
        EXPECT_EQ(store.hasEvents(at(d.day, 15)), !d.expected.isEmpty());
    }
}

TEST_F(CalendarEventStoreTest, OnlyAChangedListIsAnnouncedAndStoresAreIndependent) {
    calendars.events = {timed("Lunch", at(0, 13), at(0, 14))};
    CalendarEventStore store(calendars, clock);
    CalendarEventStore other(calendars, clock);
    int changes = 0;
    QObject::connect(&store, &CalendarEventStore::todayEventsChanged, [&] { ++changes; });
    store.fetchTodayEvents();
    other.fetchTodayEvents();
    store.fetchTodayEvents();
    EXPECT_EQ(changes, 1);
    calendars.events.clear();
    store.fetchTodayEvents();
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(store.todayEvents().empty());
    EXPECT_EQ(titles(other.todayEvents()), QStringList{"Lunch"});
}

TEST_F(CalendarEventStoreTest, ThePrivacySettingsOpenOnTheCalendarsPane) {
    openCalendarPrivacySettings(sim.platform().workspace());
    const auto entries = sim.journal().entries(QStringLiteral("workspace.openURL"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].fields.value(QStringLiteral("url")).toString(),
              QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Calendars"));
}

}  // namespace
}  // namespace varomint
