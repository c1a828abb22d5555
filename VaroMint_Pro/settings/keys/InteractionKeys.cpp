#include "VaroMint_Pro/settings/keys/InteractionKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using StringSet = QSet<QString>;
}  // namespace

VAROMINT_SETTINGS_KEY(enableMagnification, bool, true)
VAROMINT_SETTINGS_KEY(magnificationScale, double, 1.6)
VAROMINT_SETTINGS_KEY(magnificationDistance, double, 150.0)
VAROMINT_SETTINGS_KEY(magnificationStyle, MagnificationStyle, MagnificationStyle::scale)
VAROMINT_SETTINGS_KEY(keepMagnificationWithPanels, bool, false)
VAROMINT_SETTINGS_KEY(widgetMagnificationScope, DockWidgetMagnificationScope,
                      DockWidgetMagnificationScope::floatingOnly)
VAROMINT_SETTINGS_KEY(magnifyDockControls, bool, false)

VAROMINT_SETTINGS_KEY(dockClickAction, DockClickAction, DockClickAction::cycleWindows)
VAROMINT_SETTINGS_KEY(singleWindowFallback, SingleWindowFallback, SingleWindowFallback::doNothing)
VAROMINT_SETTINGS_KEY(middleClickAction, IconGestureAction, IconGestureAction::quit)
VAROMINT_SETTINGS_KEY(enableWindowPreviews, bool, false)

VAROMINT_SETTINGS_KEY(hoverToActivate, bool, false)
VAROMINT_SETTINGS_KEY(hoverActivateExcludedCategories, StringSet)
VAROMINT_SETTINGS_KEY(controlPanelHoverToActivate, bool, true)
VAROMINT_SETTINGS_KEY(hoverActivateDelay, double, 0.3)
VAROMINT_SETTINGS_KEY(instantHoverWhenPanelOpen, bool, false)
VAROMINT_SETTINGS_KEY(longPressDelay, double, 0.3)
VAROMINT_SETTINGS_KEY(enableFolderHoverPreview, bool, false)

VAROMINT_SETTINGS_KEY(hapticIntensity, HapticIntensity, HapticIntensity::full)
VAROMINT_SETTINGS_KEY(enableHoverHaptic, bool, false)

VAROMINT_SETTINGS_KEY(enableNotificationBadges, bool, false)
VAROMINT_SETTINGS_KEY(notificationBadgeRefreshInterval, double, 5.0)

VAROMINT_SETTINGS_KEY(quitAppWhenLastWindowClosed, bool, false)
VAROMINT_SETTINGS_KEY(quitAppWhenLastWindowClosedScope, LastWindowQuitScope, LastWindowQuitScope::allApps)
VAROMINT_SETTINGS_KEY(quitAppWhenLastWindowClosedBundleIds, StringSet)
VAROMINT_SETTINGS_KEY(quitAppWhenLastWindowClosedExcludedBundleIds, StringSet)

VAROMINT_SETTINGS_KEY(enableIconGestures, bool, false)
// Every gesture bound to none, so gestures do nothing until an action is chosen.
VAROMINT_SETTINGS_KEY(iconGestureBindings, IconGestureBindings)

VAROMINT_SETTINGS_KEY_GROUP(Interaction)

}  // namespace varomint::SettingsKeys
