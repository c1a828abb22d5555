#pragma once

#include "Platform/core/Types.h"

#include <QDateTime>

class QTimeZone;

namespace platform {

// The clocks of the system. Wall time is only for dates that are stored or shown; every
// duration is measured on uptime (stops in system sleep) or continuous (counts sleep).
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;         // wall clock, UTC
    virtual Duration uptime() const = 0;       // monotonic, stops while the system sleeps
    virtual Duration continuous() const = 0;   // monotonic, counts system sleep
    // Seconds since 2001-01-01 00:00:00 UTC.
    double absoluteTime() const;
    // The user's time zone, for wall times that are shown; the system's unless overridden.
    virtual QTimeZone timeZone() const;
};

// 2001-01-01T00:00:00Z, the reference date of absolute time and of property-list dates.
QDateTime referenceDate();

}  // namespace platform
