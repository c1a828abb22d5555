#pragma once

#include <QLatin1StringView>

namespace platform {

inline constexpr QLatin1StringView kCalendarLogSubsystem{"com.varomintpro.platform"};
inline constexpr QLatin1StringView kCalendarLogCategory{"calendar"};

}  // namespace platform
