#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using StringSet = QSet<QString>;
using OptionalDate = std::optional<QDateTime>;
using BoolByDisplay = QMap<QString, bool>;
using PositionByDisplay = QMap<QString, DockPosition>;
using ProfileIdByDisplay = QMap<QString, QString>;
using NativeDockPreferenceValues = QMap<QString, QString>;
using DockProfileList = QList<DockProfile>;

DockProfileList builtInProfiles() { return {DockProfile::defaultProfile()}; }

}  // namespace

VAROMINT_SETTINGS_KEY(hasCompletedOnboarding, bool, false)
VAROMINT_SETTINGS_KEY(showMenuBarIcon, bool, true)
VAROMINT_SETTINGS_KEY(showSettingsIconInDock, bool, true)
VAROMINT_SETTINGS_KEY(settingsWindowVisible, bool, false)
VAROMINT_SETTINGS_KEY(knownSettingsSearchIDs, StringSet)
VAROMINT_SETTINGS_KEY(seenNewSettingIDs, StringSet)
VAROMINT_SETTINGS_KEY(appIconSelection, AppIconSelection, AppIconSelection::current)

VAROMINT_SETTINGS_KEY(preferredFileManager, PreferredFileManager, PreferredFileManager::systemDefault)
VAROMINT_SETTINGS_KEY(customFileManagerBundleId, QString)
VAROMINT_SETTINGS_KEY(preferredCalendarAppBundleId, QString)

VAROMINT_SETTINGS_KEY(automaticBackupsEnabled, bool, true)
VAROMINT_SETTINGS_KEY(lastAutomaticBackupDate, OptionalDate)
VAROMINT_SETTINGS_KEY(updateChannel, UpdateChannel, UpdateChannel::stable)

VAROMINT_SETTINGS_KEY(enableAutoHide, bool, false)
VAROMINT_SETTINGS_KEY(dockAutoHideMode, DockAutoHideMode, DockAutoHideMode::always)
VAROMINT_SETTINGS_KEY(autoHideRevealOnlyInDockArea, bool, true)
VAROMINT_SETTINGS_KEY(autoHideRevealInMissionControl, bool, false)
VAROMINT_SETTINGS_KEY(autoHideShowDelay, double, 0.2)
VAROMINT_SETTINGS_KEY(autoHideAnimationDuration, double, 0.25)
VAROMINT_SETTINGS_KEY(panelPresentationSpeed, double, 0.26)
VAROMINT_SETTINGS_KEY(panelPresentationStyle, PanelPresentationStyle, PanelPresentationStyle::scale)

VAROMINT_SETTINGS_KEY(hideInFullscreen, bool, true)
VAROMINT_SETTINGS_KEY(hideInFullscreenMaximizedWindows, bool, true)
VAROMINT_SETTINGS_KEY(avoidDockOverlap, bool, false)
VAROMINT_SETTINGS_KEY(avoidDockOverlapFlush, bool, false)
VAROMINT_SETTINGS_KEY(overlapAvoidanceExcludedApps, StringSet)

VAROMINT_SETTINGS_KEY(nativeDockDisabled, bool, false)
VAROMINT_SETTINGS_KEY(nativeDockPosition, NativeDockPosition, NativeDockPosition::bottom)
VAROMINT_SETTINGS_KEY(restoreNativeDockOnQuit, bool, false)
VAROMINT_SETTINGS_KEY(nativeDockWasAutohidden, bool, false)
VAROMINT_SETTINGS_KEY(nativeDockRememberedPreferences, NativeDockPreferenceValues)

VAROMINT_SETTINGS_KEY(dockScreenMode, DockScreenMode, DockScreenMode::allScreens)
VAROMINT_SETTINGS_KEY(displayDockEnabledMapping, BoolByDisplay)
VAROMINT_SETTINGS_KEY(dockPosition, DockPosition, DockPosition::bottom)
VAROMINT_SETTINGS_KEY(displayDockPositionMapping, PositionByDisplay)
VAROMINT_SETTINGS_KEY(dockProfiles, DockProfileList, builtInProfiles())
VAROMINT_SETTINGS_KEY(activeProfileId, QString, kDefaultProfileId)
VAROMINT_SETTINGS_KEY(displayProfileMapping, ProfileIdByDisplay)
VAROMINT_SETTINGS_KEY(dockStyle, DockStyle, DockStyle::floating)

VAROMINT_SETTINGS_KEY_GROUP(Application)

}  // namespace varomint::SettingsKeys
