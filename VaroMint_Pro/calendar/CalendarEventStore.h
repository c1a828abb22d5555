#pragma once

#include "Platform/calendar/CalendarStore.h"
#include "Platform/exec/Task.h"

#include <QDateTime>
#include <QObject>

#include <memory>
#include <vector>

namespace platform {
class Clock;
class Workspace;
}  // namespace platform

namespace varomint {

// The one model every calendar view reads: the upcoming, today's and one month's events of all
// the user's calendars, and whether full access is known to be granted or denied. Each view owns
// an instance; a property's signal fires only when an assignment changes its value. [main]
class CalendarEventStore : public QObject {
    Q_OBJECT

public:
    static constexpr int kUpcomingLimit = 3;
    static constexpr int kUpcomingDays = 30;

    CalendarEventStore(platform::CalendarStore& calendars, platform::Clock& clock, QObject* parent = nullptr);
    ~CalendarEventStore() override;

    const platform::CalendarDatabase& store() const { return *store_; }
    // For listening to changes; replaced (storeChanged) when access appears.
    platform::CalendarDatabase& store() { return *store_; }
    const std::vector<platform::CalendarEvent>& monthEvents() const { return monthEvents_; }
    const std::vector<platform::CalendarEvent>& upcomingEvents() const { return upcomingEvents_; }
    const std::vector<platform::CalendarEvent>& todayEvents() const { return todayEvents_; }
    bool accessGranted() const { return accessGranted_; }
    bool accessDenied() const { return accessDenied_; }

    // Asks for full access; neither replaces the store nor fetches. The store must outlive the task.
    platform::Task<void> requestAccess();
    // Takes a fresh store when the system reports full access that this store has not seen.
    void checkAuthorization();
    void fetchUpcomingEvents();
    void fetchTodayEvents();
    // `date` is any instant of the wanted month.
    void fetchMonthEvents(const QDateTime& date);
    // Over monthEvents: whether an event covers the day of `date`, and which, in list order.
    bool hasEvents(const QDateTime& date) const;
    std::vector<platform::CalendarEvent> eventsOn(const QDateTime& date) const;

signals:
    void storeChanged();
    void monthEventsChanged();
    void upcomingEventsChanged();
    void todayEventsChanged();
    void accessGrantedChanged();
    void accessDeniedChanged();

private:
    void setAccessGranted(bool value);
    void setAccessDenied(bool value);
    void assign(std::vector<platform::CalendarEvent>& list, std::vector<platform::CalendarEvent> value,
                void (CalendarEventStore::*changed)());
    std::vector<platform::CalendarEvent> query(const QDateTime& start, const QDateTime& end) const;

    platform::CalendarStore& calendars_;
    platform::Clock& clock_;
    std::unique_ptr<platform::CalendarDatabase> store_;
    std::vector<platform::CalendarEvent> monthEvents_;
    std::vector<platform::CalendarEvent> upcomingEvents_;
    std::vector<platform::CalendarEvent> todayEvents_;
    bool accessGranted_ = false;
    bool accessDenied_ = false;
};

// Opens the system's privacy settings for calendars.
void openCalendarPrivacySettings(platform::Workspace& workspace);

}  // namespace varomint
