#pragma once

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <optional>
#include <vector>

namespace varomint {

// The cells of a month calendar: blanks before the first day so that it falls under its
// weekday, the month's days, and blanks that fill the last week. Days of the neighbouring
// months are never shown.
struct CalendarMonthGrid {
    static constexpr int kColumns = 7;

    // Blank cells before `first` when weeks start on `firstWeekday`.
    static int leadingBlanks(const QDate& first, Qt::DayOfWeek firstWeekday);
    // The month of `anyDay`; empty when that date is invalid.
    static std::vector<std::optional<QDate>> monthDays(const QDate& anyDay, Qt::DayOfWeek firstWeekday);
    // The locale's one-letter standalone weekday names, starting with `firstWeekday`.
    static QStringList weekdaySymbols(const QLocale& locale, Qt::DayOfWeek firstWeekday);
};

}  // namespace varomint
