#include "VaroMint_Pro/calendar/CalendarEventStore.h"

#include "Platform/exec/Clock.h"
#include "Platform/workspace/Workspace.h"
#include "VaroMint_Pro/calendar/CalendarEventTimes.h"

#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace varomint {
namespace {

using platform::CalendarEvent;

bool byStart(const CalendarEvent& a, const CalendarEvent& b) { return startOf(a) < startOf(b); }

// Local midnight of `day`; invalid where the zone skips that midnight.
QDateTime startOfDay(const QDate& day) { return day.startOfDay(); }

// The local day of a moment, as instants: [start, next start). The coverage test compares
// instants, which costs no time-zone conversion per event.
struct LocalDay {
    QDateTime start;
    QDateTime next;
    explicit LocalDay(const QDateTime& date) {
        const QDate day = date.toLocalTime().date();
        start = day.startOfDay().toUTC();
        next = day.addDays(1).startOfDay().toUTC();
    }
};

// An all-day event covers the day it starts on; a timed one every day from the day of its
// start to the day of its end, both included (an end at midnight includes that new day).
bool covers(const CalendarEvent& e, const LocalDay& day) {
    const QDateTime start = startOf(e);
    if (e.allDay) return day.start <= start && start < day.next;
    return start < day.next && endOf(e) >= day.start;
}

}  // namespace

CalendarEventStore::CalendarEventStore(platform::CalendarStore& calendars, platform::Clock& clock, QObject* parent)
    : QObject(parent), calendars_(calendars), clock_(clock), store_(calendars.newDatabase()) {}

CalendarEventStore::~CalendarEventStore() = default;

platform::Task<void> CalendarEventStore::requestAccess() {
    const QPointer<CalendarEventStore> self(this);
    const auto answer = co_await calendars_.requestFullAccess();
    if (!self) co_return;
    // A failed request counts as a refusal.
    setAccessGranted(answer.value_or(false));
    if (accessGranted_)
        setAccessDenied(false);
    else
        setAccessDenied(calendars_.authorizationStatus() != platform::CalendarAuthorization::notDetermined);
}

void CalendarEventStore::checkAuthorization() {
    if (accessGranted_) return;
    if (calendars_.authorizationStatus() != platform::CalendarAuthorization::fullAccess) return;
    store_ = calendars_.newDatabase();
    emit storeChanged();
    setAccessGranted(true);
    setAccessDenied(false);
}

void CalendarEventStore::fetchUpcomingEvents() {
    checkAuthorization();
    if (!accessGranted_) return;
    const QDateTime now = clock_.now().toLocalTime();
    const QDateTime end = now.addDays(kUpcomingDays);
    if (!end.isValid()) return;
    auto events = query(now, end);
    std::erase_if(events, [&](const CalendarEvent& e) { return *e.end <= now; });
    if (events.size() > std::size_t(kUpcomingLimit)) events.resize(kUpcomingLimit);
    assign(upcomingEvents_, std::move(events), &CalendarEventStore::upcomingEventsChanged);
}

void CalendarEventStore::fetchTodayEvents() {
    checkAuthorization();
    if (!accessGranted_) return;
    const QDate today = clock_.now().toLocalTime().date();
    const QDateTime start = startOfDay(today);
    const QDateTime end = start.addDays(1);
    if (!start.isValid() || !end.isValid()) return;
    auto events = query(start, end);
    std::ranges::stable_sort(events, [](const CalendarEvent& a, const CalendarEvent& b) {
        if (a.allDay != b.allDay) return a.allDay;
        return byStart(a, b);
    });
    assign(todayEvents_, std::move(events), &CalendarEventStore::todayEventsChanged);
}

void CalendarEventStore::fetchMonthEvents(const QDateTime& date) {
    checkAuthorization();
    if (!accessGranted_) return;
    const QDate local = date.toLocalTime().date();
    const QDate first(local.year(), local.month(), 1);
    const QDateTime start = startOfDay(first);
    const QDateTime end = startOfDay(first.addMonths(1));
    if (!first.isValid() || !start.isValid() || !end.isValid()) return;
    assign(monthEvents_, query(start, end), &CalendarEventStore::monthEventsChanged);
}

bool CalendarEventStore::hasEvents(const QDateTime& date) const {
    const LocalDay day(date);
    return std::ranges::any_of(monthEvents_, [&](const CalendarEvent& e) { return covers(e, day); });
}

std::vector<CalendarEvent> CalendarEventStore::eventsOn(const QDateTime& date) const {
    std::vector<CalendarEvent> out;
    const LocalDay day(date);
    std::ranges::copy_if(monthEvents_, std::back_inserter(out), [&](const CalendarEvent& e) { return covers(e, day); });
    return out;
}

std::vector<CalendarEvent> CalendarEventStore::query(const QDateTime& start, const QDateTime& end) const {
    auto events = store_->events(start, end);
    std::erase_if(events, [](const CalendarEvent& e) { return !e.start || !e.end; });
    std::ranges::stable_sort(events, byStart);
    return events;
}

void CalendarEventStore::assign(std::vector<CalendarEvent>& list, std::vector<CalendarEvent> value,
                                void (CalendarEventStore::*changed)()) {
    if (list == value) return;
    list = std::move(value);
    emit(this->*changed)();
}

void CalendarEventStore::setAccessGranted(bool value) {
    if (accessGranted_ == value) return;
    accessGranted_ = value;
    emit accessGrantedChanged();
}

void CalendarEventStore::setAccessDenied(bool value) {
    if (accessDenied_ == value) return;
    accessDenied_ = value;
    emit accessDeniedChanged();
}

void openCalendarPrivacySettings(platform::Workspace& workspace) {
    const QUrl url(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Calendars"),
                   QUrl::StrictMode);
    if (url.isValid()) workspace.openURL(url);
}

}  // namespace varomint
