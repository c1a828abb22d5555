#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QList>
#include <QString>

// Keys of the calendar: its preferred application and the calendar sources read besides the
// desktop's own.
namespace varomint::SettingsKeys {

const SettingsKey<QString>& preferredCalendarAppBundleId();
// Calendar files (.ics) and folders of them read besides the desktop's own calendars.
const SettingsKey<QList<QString>>& calendarSources();

}  // namespace varomint::SettingsKeys
