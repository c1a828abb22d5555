#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/DockAutoHideMode.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/settingsvalues/NativeDockPosition.h"
#include "VaroMint_Pro/settingsvalues/UpdateChannel.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

// The application as a whole and the dock's presence on screen, as several features read them: the
// status-bar item, the settings search, backups, updates, auto-hide, full screen, overlap avoidance,
// the system Dock's position, displays, profiles and dock style.
namespace varomint::SettingsKeys {

// Onboarding, status-bar item and settings window
const SettingsKey<bool>& showMenuBarIcon();
const SettingsKey<QSet<QString>>& knownSettingsSearchIDs();
const SettingsKey<QSet<QString>>& seenNewSettingIDs();

// Backups and updates
const SettingsKey<bool>& automaticBackupsEnabled();
const SettingsKey<std::optional<QDateTime>>& lastAutomaticBackupDate();
const SettingsKey<UpdateChannel>& updateChannel();

// Auto-hide and panels
const SettingsKey<bool>& enableAutoHide();
const SettingsKey<DockAutoHideMode>& dockAutoHideMode();

// Full screen and overlap avoidance
const SettingsKey<bool>& hideInFullscreenMaximizedWindows();
const SettingsKey<bool>& avoidDockOverlap();

// System Dock
const SettingsKey<NativeDockPosition>& nativeDockPosition();

// Displays, edges, profiles and style. The per-display maps are keyed by a display's stable
// identifier; a display without an entry follows the global key.
const SettingsKey<DockPosition>& dockPosition();
const SettingsKey<QMap<QString, DockPosition>>& displayDockPositionMapping();
const SettingsKey<QMap<QString, QString>>& displayProfileMapping();
const SettingsKey<DockStyle>& dockStyle();

}  // namespace varomint::SettingsKeys
