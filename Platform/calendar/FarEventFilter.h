#pragma once

#include <QByteArray>

namespace platform {

// Takes out of an iCalendar text the events that plainly lie far from a window, before the text
// is parsed: a calendar of years holds thousands of events, and parsing them is most of reading
// it. Only plain single events are taken out (a start and an end or length in UTC or wall-clock
// form, no recurrence, no zone, nothing nested, nothing unreadable); anything else is left for
// the parser to judge.
class FarEventFilter {
public:
    // More than any zone's offset from UTC, daylight saving included, either way.
    static constexpr qint64 kWallClockSlackMs = 3 * 86'400'000LL;

    static QByteArray withoutFarEvents(const QByteArray& text, qint64 windowStartMs, qint64 windowEndMs);
};

}  // namespace platform
