#pragma once

#include "Platform/defaults/DefaultsLoadFailure.h"

#include <QString>

namespace varomint {

// The one line that tells the user, at start-up, that their settings file could not be read
// and where the unreadable copy is kept.
QString unreadableSettingsNotice(const platform::DefaultsLoadFailure& failure);

}  // namespace varomint
