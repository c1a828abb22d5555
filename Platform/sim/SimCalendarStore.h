#pragma once

#include "Platform/calendar/CalendarStore.h"
#include "Platform/sim/CalendarState.h"

#include <memory>

namespace platform {
class Clock;
}

namespace platform::sim {

class Desktop;

inline constexpr QLatin1StringView kCalendarPromptJournal{"calendar.accessPrompt"};

// The scenario's calendar. Relative times count from when the store was made; access follows
// the desktop's permission table. Events are handed out as written, also those without a start
// or a calendar, for the callers to cope with.
class SimCalendarStore final : public CalendarStore {
public:
    SimCalendarStore(CalendarState state, Clock& clock, Desktop& desktop);
    ~SimCalendarStore() override;

    CalendarAuthorization authorizationStatus() const override;
    // Journals the prompt while undecided; the answer is the table's onRequest.
    Task<Result<bool>> requestFullAccess() override;
    std::unique_ptr<CalendarDatabase> newDatabase() override;

    // An edit of the calendar, as the user would make it elsewhere; every database is told.
    void setState(CalendarState state);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    Desktop& desktop_;
};

}  // namespace platform::sim
