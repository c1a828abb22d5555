#pragma once

#include "VaroMint_Pro/settings/UpdateChannel.h"
#include "VaroMint_Pro/dockmodel/DockPosition.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/dockmodel/DockScreenMode.h"
#include "VaroMint_Pro/dock/window/NativeDockPosition.h"
#include "VaroMint_Pro/settings/DockAutoHideMode.h"
#include "VaroMint_Pro/settings/DockStyle.h"
#include "VaroMint_Pro/settings/PanelPresentationStyle.h"
#include "VaroMint_Pro/settings/PreferredFileManager.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingspages/AppIconSelection.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// The application as a whole and the dock's presence on screen: onboarding, the status-bar
// item, the settings window, preferred applications, backups, updates, auto-hide, full screen,
// overlap avoidance, the system Dock, displays, edges, profiles and dock style.
namespace varomint::SettingsKeys {

// Onboarding, status-bar item and settings window
const SettingsKey<bool>& hasCompletedOnboarding();
const SettingsKey<bool>& showMenuBarIcon();
const SettingsKey<bool>& showSettingsIconInDock();
const SettingsKey<bool>& settingsWindowVisible();
const SettingsKey<QSet<QString>>& knownSettingsSearchIDs();
const SettingsKey<QSet<QString>>& seenNewSettingIDs();
const SettingsKey<AppIconSelection>& appIconSelection();

// Preferred applications
const SettingsKey<PreferredFileManager>& preferredFileManager();
const SettingsKey<QString>& customFileManagerBundleId();
const SettingsKey<QString>& preferredCalendarAppBundleId();

// Backups and updates
const SettingsKey<bool>& automaticBackupsEnabled();
const SettingsKey<std::optional<QDateTime>>& lastAutomaticBackupDate();
const SettingsKey<UpdateChannel>& updateChannel();

// Auto-hide and panels
const SettingsKey<bool>& enableAutoHide();
const SettingsKey<DockAutoHideMode>& dockAutoHideMode();
const SettingsKey<bool>& autoHideRevealOnlyInDockArea();
const SettingsKey<bool>& autoHideRevealInMissionControl();
const SettingsKey<double>& autoHideShowDelay();
const SettingsKey<double>& autoHideAnimationDuration();
const SettingsKey<double>& panelPresentationSpeed();
const SettingsKey<PanelPresentationStyle>& panelPresentationStyle();

// Full screen and overlap avoidance
const SettingsKey<bool>& hideInFullscreen();
const SettingsKey<bool>& hideInFullscreenMaximizedWindows();
const SettingsKey<bool>& avoidDockOverlap();
const SettingsKey<bool>& avoidDockOverlapFlush();
const SettingsKey<QSet<QString>>& overlapAvoidanceExcludedApps();

// System Dock
const SettingsKey<bool>& nativeDockDisabled();
const SettingsKey<NativeDockPosition>& nativeDockPosition();
const SettingsKey<bool>& restoreNativeDockOnQuit();
const SettingsKey<bool>& nativeDockWasAutohidden();
// The system Dock's own "autohide", "autohide-delay" and "no-bouncing" as the defaults tool read
// them before the program hid the Dock ("" for one that was not set); empty while the Dock is
// not hidden by the program.
const SettingsKey<QMap<QString, QString>>& nativeDockRememberedPreferences();

// Displays, edges, profiles and style. The per-display maps are keyed by a display's stable
// identifier; a display without an entry follows the global key.
const SettingsKey<DockScreenMode>& dockScreenMode();
const SettingsKey<QMap<QString, bool>>& displayDockEnabledMapping();
const SettingsKey<DockPosition>& dockPosition();
const SettingsKey<QMap<QString, DockPosition>>& displayDockPositionMapping();
const SettingsKey<QList<DockProfile>>& dockProfiles();
const SettingsKey<QString>& activeProfileId();
const SettingsKey<QMap<QString, QString>>& displayProfileMapping();
const SettingsKey<DockStyle>& dockStyle();

}  // namespace varomint::SettingsKeys
