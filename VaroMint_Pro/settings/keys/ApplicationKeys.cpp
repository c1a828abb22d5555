#include "VaroMint_Pro/settings/keys/ApplicationKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using StringSet = QSet<QString>;
using OptionalDate = std::optional<QDateTime>;
using PositionByDisplay = QMap<QString, DockPosition>;
using ProfileIdByDisplay = QMap<QString, QString>;

}  // namespace

VAROMINT_SETTINGS_KEY(showMenuBarIcon, bool, true)
VAROMINT_SETTINGS_KEY(knownSettingsSearchIDs, StringSet)
VAROMINT_SETTINGS_KEY(seenNewSettingIDs, StringSet)

VAROMINT_SETTINGS_KEY(automaticBackupsEnabled, bool, true)
VAROMINT_SETTINGS_KEY(lastAutomaticBackupDate, OptionalDate)
VAROMINT_SETTINGS_KEY(updateChannel, UpdateChannel, UpdateChannel::stable)

VAROMINT_SETTINGS_KEY(enableAutoHide, bool, false)
VAROMINT_SETTINGS_KEY(dockAutoHideMode, DockAutoHideMode, DockAutoHideMode::always)
VAROMINT_SETTINGS_KEY(hideInFullscreenMaximizedWindows, bool, true)
VAROMINT_SETTINGS_KEY(avoidDockOverlap, bool, false)
VAROMINT_SETTINGS_KEY(nativeDockPosition, NativeDockPosition, NativeDockPosition::bottom)
VAROMINT_SETTINGS_KEY(dockPosition, DockPosition, DockPosition::bottom)
VAROMINT_SETTINGS_KEY(displayDockPositionMapping, PositionByDisplay)
VAROMINT_SETTINGS_KEY(displayProfileMapping, ProfileIdByDisplay)
VAROMINT_SETTINGS_KEY(dockStyle, DockStyle, DockStyle::floating)

VAROMINT_SETTINGS_KEY_GROUP(Application)

}  // namespace varomint::SettingsKeys
