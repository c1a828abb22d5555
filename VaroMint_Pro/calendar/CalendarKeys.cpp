#include "VaroMint_Pro/calendar/CalendarKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

VAROMINT_SETTINGS_KEY(preferredCalendarAppBundleId, QString)

VAROMINT_SETTINGS_KEY(calendarSources, QList<QString>)

}  // namespace varomint::SettingsKeys
