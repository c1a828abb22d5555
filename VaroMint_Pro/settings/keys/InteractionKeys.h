#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/HapticIntensity.h"
#include "VaroMint_Pro/settingsvalues/IconGestureAction.h"

// Keys of magnification and of how the dock answers the pointer that several features read: the
// middle click, previews, hover, long presses, haptics and badges.
// The value types' headers are included because a key type is only named once its value type's
// stored form is known.
namespace varomint::SettingsKeys {

// Magnification
const SettingsKey<bool>& enableMagnification();
const SettingsKey<double>& magnificationScale();

// Clicks and previews
const SettingsKey<IconGestureAction>& middleClickAction();
const SettingsKey<bool>& enableWindowPreviews();

// Hover and long press
const SettingsKey<double>& hoverActivateDelay();
const SettingsKey<double>& longPressDelay();

// Haptic feedback
const SettingsKey<HapticIntensity>& hapticIntensity();

// Notification badges
const SettingsKey<bool>& enableNotificationBadges();

}  // namespace varomint::SettingsKeys
