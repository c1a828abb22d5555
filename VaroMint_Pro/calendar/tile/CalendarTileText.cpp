#include "VaroMint_Pro/calendar/tile/CalendarTileText.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/calendar/CalendarDateText.h"
#include "VaroMint_Pro/calendar/CalendarEventTimes.h"

namespace varomint {

namespace {

QString localized(const char* english, const char* comment) {
    return platform::Platform::current().localizer().localized(QString::fromUtf8(english), QString::fromUtf8(comment));
}

}  // namespace

QString CalendarTileText::eventTimeLabel(const platform::CalendarEvent& event, const QLocale& locale) {
    if (event.allDay) return localized("All day", "Calendar widget all-day label");
    return CalendarDateText::shortTime(startOf(event), locale);
}

QString CalendarTileText::relativeDayLabel(const QDateTime& date, const QDateTime& now, const QLocale& locale) {
    const QDate day = date.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    if (day == today) return localized("Today", "Calendar widget relative day");
    if (day == today.addDays(1)) return localized("Tomorrow", "Calendar widget relative day");
    return CalendarDateText::weekdayMonthDay(day, locale, false);
}

QString CalendarTileText::eventDetailLabel(const platform::CalendarEvent& event, const QDateTime& now,
                                           const QLocale& locale) {
    return relativeDayLabel(startOf(event), now, locale) + QStringLiteral(" \u00B7 ") +
           eventTimeLabel(event, locale);
}

QString CalendarTileText::emptyStateText(bool accessDenied) {
    if (accessDenied)
        return localized("No calendar access", "Calendar widget empty state when calendar permission is denied");
    return localized("No upcoming events", "Calendar widget empty state");
}

}  // namespace varomint
