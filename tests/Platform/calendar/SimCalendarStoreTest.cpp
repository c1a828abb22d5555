#include "Platform/exec/VirtualClock.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"
#include "Platform/sim/Scenario.h"
#include "Platform/sim/SimCalendarStore.h"
#include "Platform/test/SimScope.h"

#include "fixtures/http/RunTask.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace platform::sim {
namespace {

QDateTime utc(const char* iso) { return QDateTime::fromString(QLatin1String(iso), Qt::ISODate); }

std::expected<Scenario, QString> scenario(const char* calendar, const char* permissions = "{}") {
    return Scenario::parse(QByteArray(R"({"format": "varomint-sim-scenario/1", "name": "calendar",
        "clock": {"wallTime": "2026-03-14T09:30:00Z", "timeZone": "Asia/Tokyo"}, "permissions": )") +
                           permissions + R"(, "calendar": )" + calendar + "}");
}

TEST(SimCalendarStore, ScenarioEventsWithTheirThreeKindsOfTime) {
    const auto s = scenario(R"({"calendars": ["Home"], "events": [
        {"id": "a", "calendar": "Home", "title": "Absolute", "start": "2026-03-14T12:00:00+01:00", "end": {"in": 7200}},
        {"id": "b", "calendar": "Home", "title": "Tomorrow", "start": {"day": 1, "time": "10:00"}, "end": {"day": 1, "time": "11:00"}},
        {"id": "c", "title": "No calendar", "start": {"in": -60}, "end": {"in": 60}, "allDay": true},
        {"id": "d", "title": "No start"},
        {"id": "e", "title": "Next week", "start": {"day": 7, "time": "10:00"}, "end": {"day": 7, "time": "11:00"}}]})");
    ASSERT_TRUE(s) << s.error().toStdString();
    test::SimScope sim(*s);
    SimCalendarStore store(*s->calendar, sim.clock(), sim.desktop());
    const auto events = store.newDatabase()->events(utc("2026-03-14T00:00:00Z"), utc("2026-03-16T00:00:00Z"));
    // Wall-clock times are the desktop clock's: Tokyo, where it is 18:30 on the 14th.
    const QTimeZone tokyo("Asia/Tokyo");
    const std::vector<CalendarEvent> expected = {
        {"d", "", QStringLiteral("No start"), std::nullopt, std::nullopt, false},
        {"c", "", QStringLiteral("No calendar"), utc("2026-03-14T09:29:00Z"), utc("2026-03-14T09:31:00Z"), true},
        {"a", "Home", QStringLiteral("Absolute"), utc("2026-03-14T11:00:00Z"), utc("2026-03-14T11:30:00Z"), false},
        {"b", "Home", QStringLiteral("Tomorrow"), QDateTime(QDate(2026, 3, 15), QTime(10, 0), tokyo),
         QDateTime(QDate(2026, 3, 15), QTime(11, 0), tokyo),
         false},
    };
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(expected[i].id.toStdString());
        EXPECT_EQ(events[i].title, expected[i].title);
        EXPECT_EQ(events[i].calendar, expected[i].calendar);
        EXPECT_EQ(events[i].start, expected[i].start);
        EXPECT_EQ(events[i].end, expected[i].end);
        EXPECT_EQ(events[i].allDay, expected[i].allDay);
    }
}

TEST(SimCalendarStore, MistypedCalendarSectionsAreRefused) {
    for (const char* calendar : {R"({"events": [{"start": {"day": 0, "time": "25:99"}}]})",
                                 R"({"events": [{"start": 12}]})", R"({"events": [{"allDay": "yes"}]})",
                                 R"({"events": [{"start": "2026-03-14T12:00:00"}]})", R"({"calendars": [3]})",
                                 R"({"events": [{"colour": "red"}]})"}) {
        SCOPED_TRACE(calendar);
        EXPECT_FALSE(scenario(calendar));
    }
}

TEST(SimCalendarStore, AccessFollowsThePermissionTable) {
    const struct {
        const char* permissions;
        bool answer;
        CalendarAuthorization after;
        qsizetype prompts;
    } cases[] = {
        {R"({"calendar": "granted"})", true, CalendarAuthorization::fullAccess, 0},
        {R"({"calendar": "denied", "onRequest": "granted"})", false, CalendarAuthorization::denied, 0},
        {R"({"calendar": "notDetermined", "onRequest": "granted"})", true, CalendarAuthorization::fullAccess, 1},
        {R"({"calendar": "notDetermined", "onRequest": "denied"})", false, CalendarAuthorization::denied, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permissions);
        const auto s = scenario("{}", c.permissions);
        ASSERT_TRUE(s) << s.error().toStdString();
        test::SimScope sim(*s);
        SimCalendarStore store(*s->calendar, sim.clock(), sim.desktop());
        EXPECT_EQ(runTask(sim, store.requestFullAccess()), Result<bool>(c.answer));
        EXPECT_EQ(store.authorizationStatus(), c.after);
        EXPECT_EQ(sim.journal().count(QString(kCalendarPromptJournal)), c.prompts);
    }
}

TEST(SimCalendarStore, AnEditTellsEveryDatabase) {
    const auto s = scenario("{}");
    ASSERT_TRUE(s);
    test::SimScope sim(*s);
    SimCalendarStore store(*s->calendar, sim.clock(), sim.desktop());
    const auto first = store.newDatabase();
    const auto second = store.newDatabase();
    int told = 0;
    auto a = first->onChanged([&] { ++told; });
    auto b = second->onChanged([&] { ++told; });
    CalendarState edited;
    edited.events.append({QStringLiteral("x"), {}, QStringLiteral("Added"), CalendarTime{utc("2026-03-14T12:00:00Z")},
                          CalendarTime{utc("2026-03-14T13:00:00Z")}, false});
    store.setState(edited);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(second->events(utc("2026-03-14T00:00:00Z"), utc("2026-03-15T00:00:00Z")).size(), 1u);
}

}  // namespace
}  // namespace platform::sim
