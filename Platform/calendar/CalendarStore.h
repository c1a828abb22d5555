#pragma once

#include "Platform/core/Error.h"
#include "Platform/core/Subscription.h"
#include "Platform/core/Types.h"
#include "Platform/exec/Task.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The system's numbering of calendar authorization states.
enum class CalendarAuthorization : std::uint8_t {
    notDetermined = 0,
    restricted = 1,
    denied = 2,
    fullAccess = 3,
    writeOnly = 4,
};

// One occurrence of an event; a recurring event gives one per instance.
struct CalendarEvent {
    QString id;
    QString calendar;
    std::optional<QString> title;
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;  // exclusive; for all-day events the midnight after the last day
    bool allDay = false;
    // The colour its calendar is drawn in; none when the calendar names none.
    std::optional<QColor> calendarColor;

    bool operator==(const CalendarEvent&) const = default;
};

// A view of every calendar of the user. Main thread only.
class CalendarDatabase {
public:
    virtual ~CalendarDatabase() = default;
    // The occurrences overlapping [start, end) in all calendars, by start.
    virtual std::vector<CalendarEvent> events(const QDateTime& start, const QDateTime& end) = 0;
    // Called on the main queue when any calendar changed; the receiver queries again.
    virtual Subscription onChanged(Cb<> onChange) = 0;
};

class CalendarStore {
public:
    virtual ~CalendarStore() = default;
    virtual CalendarAuthorization authorizationStatus() const = 0;
    // Whether full access is granted after asking.
    virtual Task<Result<bool>> requestFullAccess() = 0;
    virtual std::unique_ptr<CalendarDatabase> newDatabase() = 0;
    // The calendar files and folders the user named besides the system's own calendars. Where
    // the system keeps every calendar itself there is nothing to name, and this is ignored.
    virtual void setNamedSources(const QStringList& sources) { (void)sources; }
    // The calendar files that are there but cannot be read, which is what access is refused to
    // where calendars are files; none where the system grants access itself.
    virtual QStringList unreadableFiles() const { return {}; }
};

}  // namespace platform
