#pragma once

#include <QLatin1StringView>

namespace platform {

// Places of the desktop that widgets open on a click when no application of their own is
// installed: the system's clock, calendar and weather applications and two settings pages.
enum class SystemDestination { clockApplication, calendarApplication, weatherApplication, batterySettings, soundSettings };

// The desktop entry that stands for `destination` on Linux desktops; the workspace finds it
// like any installed application (its URL is the entry file, which opening launches).
QLatin1StringView systemDestinationEntry(SystemDestination destination);

}  // namespace platform
