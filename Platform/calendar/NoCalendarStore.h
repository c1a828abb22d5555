#pragma once

#include "Platform/calendar/CalendarStore.h"

namespace platform {

// A system without calendars: access is never granted and no event exists.
class NoCalendarStore final : public CalendarStore {
public:
    CalendarAuthorization authorizationStatus() const override { return CalendarAuthorization::restricted; }
    Task<Result<bool>> requestFullAccess() override { co_return false; }
    std::unique_ptr<CalendarDatabase> newDatabase() override { return std::make_unique<Empty>(); }

private:
    class Empty final : public CalendarDatabase {
    public:
        std::vector<CalendarEvent> events(const QDateTime&, const QDateTime&) override { return {}; }
        Subscription onChanged(Cb<>) override { return {}; }
    };
};

}  // namespace platform
