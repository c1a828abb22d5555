#pragma once

#include <QLatin1StringView>

namespace platform {

// The names of the system appearances an application or one of its windows can be given.
inline constexpr QLatin1StringView kNSAppearanceNameAqua{"NSAppearanceNameAqua"};
inline constexpr QLatin1StringView kNSAppearanceNameDarkAqua{"NSAppearanceNameDarkAqua"};

}  // namespace platform

namespace platform {

// The command-line option that starts a new instance in place of a running one (restart).
inline constexpr QLatin1StringView kNewInstanceOption{"--new-instance"};

}  // namespace platform
