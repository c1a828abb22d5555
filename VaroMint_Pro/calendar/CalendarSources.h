#pragma once

#include "Platform/core/Subscription.h"

namespace platform {
class Platform;
}

namespace varomint {

// Hands the setting "calendarSources" (the .ics files and folders read besides the desktop's
// own calendars) to the platform's calendars now and after every change, until the returned
// observation ends. [main]
[[nodiscard]] platform::Subscription followCalendarSources(platform::Platform& platform);

}  // namespace varomint
