#include "VaroMint_Pro/systemwidgets/clock/ClockComponents.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/calendar/CalendarDateText.h"

#include <QLocale>

namespace varomint {

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// 0 reads 12 and 13 reads 1.
int twelveHour(int hour) {
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

QString timeText(const QTime& time, bool use24Hour, bool showSeconds) {
    QString text = use24Hour ? twoDigits(time.hour()) : QString::number(twelveHour(time.hour()));
    text += u':' + twoDigits(time.minute());
    if (showSeconds) text += u':' + twoDigits(time.second());
    return text;
}

QString shortDateText(const QDate& date, ClockDateFormat format, const QLocale& locale) {
    switch (format) {
    case ClockDateFormat::monthDay: return twoDigits(date.month()) + u'/' + twoDigits(date.day());
    case ClockDateFormat::dayMonth: return twoDigits(date.day()) + u'/' + twoDigits(date.month());
    case ClockDateFormat::system: break;
    }
    return locale.toString(date, QLocale::ShortFormat);
}

}  // namespace

ClockComponents ClockComponents::compute(const QDateTime& date, const std::optional<QTimeZone>& timeZone,
                                         bool use24Hour, ClockDateFormat dateFormat, bool showSeconds) {
    const QTimeZone zone = timeZone ? *timeZone : platform::Platform::current().clock().timeZone();
    const QDateTime local = date.toTimeZone(zone);
    const QTime time = local.time();
    const QDate day = local.date();
    const QLocale locale;
    ClockComponents out;
    out.hour = time.hour();
    out.minute = time.minute();
    out.second = time.second();
    out.time = timeText(time, use24Hour, showSeconds);
    out.period = out.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    out.shortDate = shortDateText(day, dateFormat, locale);
    out.wideDate = CalendarDateText::weekdayMonthDay(day, locale, false);
    return out;
}

}  // namespace varomint
