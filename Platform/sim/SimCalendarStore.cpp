#include "Platform/sim/SimCalendarStore.h"

#include "Platform/core/Subscribers.h"
#include "Platform/exec/Clock.h"
#include "Platform/sim/Desktop.h"
#include "Platform/sim/Journal.h"

#include <QColor>
#include <QTimeZone>

#include <algorithm>

namespace platform::sim {

struct SimCalendarStore::Shared {
    Shared(CalendarState s, QDateTime o, QTimeZone z) : state(std::move(s)), origin(std::move(o)), zone(std::move(z)) {}
    CalendarState state;
    QDateTime origin;
    QTimeZone zone;  // of the desktop's clock, for wall-clock times
    Subscribers<> changed;
};

namespace {

std::optional<QDateTime> resolve(const std::optional<CalendarTime>& t, const SimCalendarStore::Shared& s) {
    if (!t) return std::nullopt;
    if (t->at) return *t->at;
    if (t->in) return s.origin.addMSecs(qint64(*t->in * 1000));
    return QDateTime(s.origin.toTimeZone(s.zone).date().addDays(t->day), t->time, s.zone);
}

class SimCalendarDatabase final : public CalendarDatabase {
public:
    explicit SimCalendarDatabase(std::shared_ptr<SimCalendarStore::Shared> shared) : shared_(std::move(shared)) {}

    std::vector<CalendarEvent> events(const QDateTime& start, const QDateTime& end) override {
        std::vector<CalendarEvent> out;
        for (const CalendarEventState& e : shared_->state.events) {
            CalendarEvent event{e.id.value_or(QString()), e.calendar.value_or(QString()), e.title,
                                resolve(e.start, *shared_), resolve(e.end, *shared_), e.allDay};
            if (e.calendar)
                if (const QColor color = QColor::fromString(shared_->state.calendarColors.value(*e.calendar)); color.isValid())
                    event.calendarColor = color;
            // Incomplete events match every window, so that callers meet them.
            const bool overlaps = !event.start || !event.end ||
                                  (*event.start < end && (*event.end > start || *event.start >= start));
            if (overlaps) out.push_back(std::move(event));
        }
        std::ranges::stable_sort(out, [](const CalendarEvent& a, const CalendarEvent& b) {
            return a.start.value_or(QDateTime()) < b.start.value_or(QDateTime());
        });
        return out;
    }

    Subscription onChanged(Cb<> onChange) override { return shared_->changed.add(std::move(onChange)); }

private:
    std::shared_ptr<SimCalendarStore::Shared> shared_;
};

}  // namespace

SimCalendarStore::SimCalendarStore(CalendarState state, Clock& clock, Desktop& desktop)
    : shared_(std::make_shared<Shared>(std::move(state), clock.now(), clock.timeZone())), desktop_(desktop) {}

SimCalendarStore::~SimCalendarStore() = default;

CalendarAuthorization SimCalendarStore::authorizationStatus() const {
    switch (desktop_.permissions().calendar) {
    case PermissionStatus::granted: return CalendarAuthorization::fullAccess;
    case PermissionStatus::denied: return CalendarAuthorization::denied;
    case PermissionStatus::notDetermined: break;
    }
    return CalendarAuthorization::notDetermined;
}

Task<Result<bool>> SimCalendarStore::requestFullAccess() {
    PermissionState permissions = desktop_.permissions();
    if (permissions.calendar == PermissionStatus::notDetermined) {
        desktop_.journal().record(QString(kCalendarPromptJournal));
        permissions.calendar = permissions.onRequest;
        desktop_.setPermissions(permissions);
    }
    co_return permissions.calendar == PermissionStatus::granted;
}

std::unique_ptr<CalendarDatabase> SimCalendarStore::newDatabase() { return std::make_unique<SimCalendarDatabase>(shared_); }

void SimCalendarStore::setState(CalendarState state) {
    shared_->state = std::move(state);
    shared_->changed.notify();
}

}  // namespace platform::sim
