#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

VAROMINT_SETTINGS_KEY(enableMagnification, bool, true)
VAROMINT_SETTINGS_KEY(magnificationScale, double, 1.6)
VAROMINT_SETTINGS_KEY(middleClickAction, IconGestureAction, IconGestureAction::quit)
VAROMINT_SETTINGS_KEY(enableWindowPreviews, bool, false)
VAROMINT_SETTINGS_KEY(hoverActivateDelay, double, 0.3)
VAROMINT_SETTINGS_KEY(longPressDelay, double, 0.3)

VAROMINT_SETTINGS_KEY(hapticIntensity, HapticIntensity, HapticIntensity::full)

VAROMINT_SETTINGS_KEY(enableNotificationBadges, bool, false)

VAROMINT_SETTINGS_KEY_GROUP(Interaction)

}  // namespace varomint::SettingsKeys
