#pragma once

#include "Platform/calendar/CalendarStore.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace platform {

// Reads the events of one iCalendar text that overlap a window, expanding recurrence (RRULE,
// RDATE, EXDATE) only over that window. The text comes from outside: anything unreadable is
// skipped and described in `problems`, and expansion is capped so that no rule can run away.
class ICalendarReader {
public:
    // Instances one event may contribute to one window.
    static constexpr int kMaxInstancesPerEvent = 500;
    // Rule steps tried per event and window, whether or not they fall inside it.
    static constexpr int kMaxRuleSteps = 20000;

    struct Reading {
        std::vector<CalendarEvent> events;  // in file order, instances in time order
        QStringList problems;
    };

    static Reading read(const QByteArray& text, const QString& calendar, const QDateTime& start,
                        const QDateTime& end);
};

}  // namespace platform
