#pragma once

#include "Platform/calendar/CalendarStore.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace varomint {

// The texts of the calendar tile, in the user's language and locale.
struct CalendarTileText {
    // "All day", else the start's short time.
    static QString eventTimeLabel(const platform::CalendarEvent& event, const QLocale& locale);
    // "Today", "Tomorrow", else weekday, day and month (local days as of `now`).
    static QString relativeDayLabel(const QDateTime& date, const QDateTime& now, const QLocale& locale);
    // The relative day of the start, " · " and the time label.
    static QString eventDetailLabel(const platform::CalendarEvent& event, const QDateTime& now, const QLocale& locale);
    // What stands in for the next event when there is none.
    static QString emptyStateText(bool accessDenied);
};

}  // namespace varomint
