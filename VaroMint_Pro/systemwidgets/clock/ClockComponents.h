#pragma once

#include "VaroMint_Pro/settings/ClockDateFormat.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace varomint {

// The parts of one moment that the clock widget shows, in the clock's time zone.
struct ClockComponents {
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
    QString time;
    QString period;  // "AM" or "PM", never localized
    QString shortDate;
    QString wideDate;

    bool operator==(const ClockComponents&) const = default;

    // `date` in `timeZone`, or in the user's time zone when none is given; the dates are
    // written in the user's locale.
    static ClockComponents compute(const QDateTime& date, const std::optional<QTimeZone>& timeZone, bool use24Hour,
                                   ClockDateFormat dateFormat, bool showSeconds);
};

}  // namespace varomint
