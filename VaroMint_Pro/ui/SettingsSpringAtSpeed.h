#pragma once

#include "Corvalle/controls/SettingsSpring.h"
#include "VaroMint_Pro/ui/SpringCurve.h"

#include <optional>

namespace varomint {

// `spring` at the global animation speed, as the settings controls take it; none where that
// speed allows no animation.
std::optional<corvalle::SettingsSpring> settingsSpringAtSpeed(SpringCurve spring);

}  // namespace varomint
