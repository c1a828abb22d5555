#include "VaroMint_Pro/calendar/CalendarSources.h"

#include "Platform/calendar/CalendarStore.h"
#include "Platform/core/Platform.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/calendar/CalendarKeys.h"

namespace varomint {

platform::Subscription followCalendarSources(platform::Platform& platform) {
    return Defaults::standard().observe(SettingsKeys::calendarSources(), {.initial = true},
                                        [&platform](const KeyChange<QList<QString>>& change) {
                                            platform.calendarStore().setNamedSources(change.newValue);
                                        });
}

}  // namespace varomint
