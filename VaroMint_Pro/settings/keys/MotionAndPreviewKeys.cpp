#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using StringSet = QSet<QString>;
}  // namespace

VAROMINT_SETTINGS_KEY(fanOutIconSize, double, 40.0)
VAROMINT_SETTINGS_KEY(folderSortOrders, FolderSortOrderMap)
VAROMINT_SETTINGS_KEY(folderSortReversed, FolderFlagMap)
VAROMINT_SETTINGS_KEY(folderSortDisabled, FolderFlagMap)
VAROMINT_SETTINGS_KEY(folderBadgeEnabledPaths, StringSet)

VAROMINT_SETTINGS_KEY(enableBounceAnimation, bool, true)
VAROMINT_SETTINGS_KEY(globalAnimationSpeed, double, 1.0)
VAROMINT_SETTINGS_KEY(volumeScrollSensitivity, double, 1.0)
VAROMINT_SETTINGS_KEY(dockPreviewHideOnIconClick, bool, true)

VAROMINT_SETTINGS_KEY_GROUP(MotionAndPreview)

}  // namespace varomint::SettingsKeys
