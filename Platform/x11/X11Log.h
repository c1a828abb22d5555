#pragma once

#include <QLatin1StringView>

namespace platform::x11 {

// Where the X11 backend's lines go in the system log.
inline constexpr QLatin1StringView kX11LogSubsystem{"com.varomintpro.platform"};
inline constexpr QLatin1StringView kX11LogCategory{"x11"};

}  // namespace platform::x11
