#pragma once

#include "VaroMint_Pro/dock/interaction/IconGestureAction.h"
#include "VaroMint_Pro/dock/interaction/IconGestureBindings.h"
#include "VaroMint_Pro/settings/DockClickAction.h"
#include "VaroMint_Pro/settings/DockWidgetMagnificationScope.h"
#include "VaroMint_Pro/settings/HapticIntensity.h"
#include "VaroMint_Pro/settings/LastWindowQuitScope.h"
#include "VaroMint_Pro/settings/MagnificationStyle.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settings/SingleWindowFallback.h"

#include <QSet>
#include <QString>

// Keys of magnification and of how the dock answers the pointer: clicks, hover, long presses,
// haptics, badges, quitting after the last window and icon gestures. The value types' headers
// are included because a key type is only named once its value type's stored form is known.
namespace varomint::SettingsKeys {

// Magnification
const SettingsKey<bool>& enableMagnification();
const SettingsKey<double>& magnificationScale();
const SettingsKey<double>& magnificationDistance();
const SettingsKey<MagnificationStyle>& magnificationStyle();
const SettingsKey<bool>& keepMagnificationWithPanels();
const SettingsKey<DockWidgetMagnificationScope>& widgetMagnificationScope();
const SettingsKey<bool>& magnifyDockControls();

// Clicks and previews
const SettingsKey<DockClickAction>& dockClickAction();
const SettingsKey<SingleWindowFallback>& singleWindowFallback();
const SettingsKey<IconGestureAction>& middleClickAction();
const SettingsKey<bool>& enableWindowPreviews();

// Hover and long press
const SettingsKey<bool>& hoverToActivate();
const SettingsKey<QSet<QString>>& hoverActivateExcludedCategories();
const SettingsKey<bool>& controlPanelHoverToActivate();
const SettingsKey<double>& hoverActivateDelay();
const SettingsKey<bool>& instantHoverWhenPanelOpen();
const SettingsKey<double>& longPressDelay();
const SettingsKey<bool>& enableFolderHoverPreview();

// Haptic feedback
const SettingsKey<HapticIntensity>& hapticIntensity();
const SettingsKey<bool>& enableHoverHaptic();

// Notification badges
const SettingsKey<bool>& enableNotificationBadges();
const SettingsKey<double>& notificationBadgeRefreshInterval();

// Quitting after the last window closes
const SettingsKey<bool>& quitAppWhenLastWindowClosed();
const SettingsKey<LastWindowQuitScope>& quitAppWhenLastWindowClosedScope();
const SettingsKey<QSet<QString>>& quitAppWhenLastWindowClosedBundleIds();
const SettingsKey<QSet<QString>>& quitAppWhenLastWindowClosedExcludedBundleIds();

// Icon gestures
const SettingsKey<bool>& enableIconGestures();
const SettingsKey<IconGestureBindings>& iconGestureBindings();

}  // namespace varomint::SettingsKeys
