#pragma once

#include "Platform/calendar/CalendarStore.h"

#include <QDateTime>

namespace varomint {

// Where an event without a start or an end is placed: before everything, so it is never
// upcoming, running or left.
inline const QDateTime& distantPast() {
    static const QDateTime past(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    return past;
}
inline QDateTime startOf(const platform::CalendarEvent& e) { return e.start.value_or(distantPast()); }
inline QDateTime endOf(const platform::CalendarEvent& e) { return e.end.value_or(distantPast()); }

}  // namespace varomint
