#pragma once

#include "Platform/defaults/DefaultsLoadFailure.h"
#include "Platform/ui/Alert.h"
#include "VaroMint_Pro/dockmodel/UnreadableStoredProfiles.h"

#include <QString>

#include <optional>

namespace platform {
class Localizer;
}

namespace varomint {

// The line that standard error and the debug log keep of a settings file that could not be read
// and of where it is now kept (`keptAs`, none while it stays where it was).
QString unreadableSettingsNotice(const platform::DefaultsLoadFailure& failure);

// The one alert that tells the user, at start, what of their settings could not be read, what
// is used instead and where the copy is kept; none when everything was read.
std::optional<platform::Alert> unreadableSettingsAlert(const platform::Localizer& localizer,
                                                       const std::optional<platform::DefaultsLoadFailure>& file,
                                                       const std::optional<UnreadableStoredProfiles>& profiles);

}  // namespace varomint
