#pragma once

#include <QLocale>

namespace varomint {

// Whether `locale` writes the time of day on the 24-hour clock: its short time format has no
// AM/PM marker. QLocale() is the system's (LC_TIME, LC_ALL or LANG) unless the program set
// another; the C locale, as under LANG=C.UTF-8, counts 24 hours.
bool localeUses24HourTime(const QLocale& locale = QLocale());

}  // namespace varomint
