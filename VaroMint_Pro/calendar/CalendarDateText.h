#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace varomint {

// Date and time texts of the calendar views in the order and punctuation of a locale. Qt has
// no format templates, so the shorter forms are cut from the locale's long date format.
struct CalendarDateText {
    // The locale's short time to the minute ("9:30 AM", "09:30"), in local time.
    static QString shortTime(const QDateTime& time, const QLocale& locale);
    // Weekday, month and day without the year; abbreviated names unless the weekday is full.
    static QString weekdayMonthDay(const QDate& date, const QLocale& locale, bool fullWeekday);
    // The full month name and the year ("December 2026").
    static QString monthAndYear(const QDate& date, const QLocale& locale);
    // The abbreviated weekday name ("Sat").
    static QString abbreviatedWeekday(const QDate& date, const QLocale& locale);
    // A day of the month in the locale's digits, without grouping.
    static QString dayNumber(int day, const QLocale& locale);
};

}  // namespace varomint
