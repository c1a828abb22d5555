#pragma once

#include <QLatin1StringView>

namespace platform {

// The system's service that sends items to nearby devices.
inline constexpr QLatin1StringView kNSSharingServiceNameSendViaAirDrop{"com.apple.share.AirDrop.send"};

}  // namespace platform
