#pragma once

#include <QLatin1StringView>

namespace platform {

// The keys of a power source's description that the battery reads.
inline constexpr QLatin1StringView kIOPSCurrentCapacityKey{"Current Capacity"};
inline constexpr QLatin1StringView kIOPSIsChargingKey{"Is Charging"};
inline constexpr QLatin1StringView kIOPSTimeToEmptyKey{"Time to Empty"};
inline constexpr QLatin1StringView kIOPSTimeToFullChargeKey{"Time to Full Charge"};

}  // namespace platform
