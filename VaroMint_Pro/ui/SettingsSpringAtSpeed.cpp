#include "VaroMint_Pro/ui/SettingsSpringAtSpeed.h"

#include "VaroMint_Pro/ui/Animation.h"

namespace varomint {

std::optional<corvalle::SettingsSpring> settingsSpringAtSpeed(SpringCurve spring) {
    const std::optional<SpringCurve> scaled = scaledSpring(spring, currentAnimationSpeed());
    if (!scaled) return std::nullopt;
    return corvalle::SettingsSpring{scaled->response(), scaled->dampingFraction()};
}

}  // namespace varomint
