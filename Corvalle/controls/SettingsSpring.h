#pragma once

#include "Platform/core/DampedSpring.h"

namespace corvalle {

// The controls name their springs as the platform's: a response and a damping fraction.
using SettingsSpring = platform::DampedSpring;

// The springs the controls share: press feedback, hover, state changes and folding.
inline constexpr SettingsSpring kPressSpring{0.1, 0.85};
inline constexpr SettingsSpring kHoverSpring{0.15, 0.85};
inline constexpr SettingsSpring kStateSpring{0.2, 0.85};
inline constexpr SettingsSpring kFoldSpring{0.25, 0.85};

}  // namespace corvalle
