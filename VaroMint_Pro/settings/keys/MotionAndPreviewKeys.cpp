#include "VaroMint_Pro/settings/keys/MotionAndPreviewKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using StringSet = QSet<QString>;
}  // namespace

VAROMINT_SETTINGS_KEY(enableFolderFanOut, bool, true)
VAROMINT_SETTINGS_KEY(folderViewStyle, FolderViewStyle, FolderViewStyle::list)
VAROMINT_SETTINGS_KEY(folderClickShowsContents, bool, false)
VAROMINT_SETTINGS_KEY(folderViewStyleOverrides, FolderViewStyleMap)
VAROMINT_SETTINGS_KEY(fanOutIconSize, double, 40.0)
VAROMINT_SETTINGS_KEY(folderSortOrders, FolderSortOrderMap)
VAROMINT_SETTINGS_KEY(folderSortReversed, FolderFlagMap)
VAROMINT_SETTINGS_KEY(folderSortDisabled, FolderFlagMap)
VAROMINT_SETTINGS_KEY(folderBadgeEnabledPaths, StringSet)

VAROMINT_SETTINGS_KEY(enableBounceAnimation, bool, true)
VAROMINT_SETTINGS_KEY(globalAnimationSpeed, double, 1.0)
VAROMINT_SETTINGS_KEY(enableTooltips, bool, true)
VAROMINT_SETTINGS_KEY(volumeScrollSensitivity, double, 1.0)

VAROMINT_SETTINGS_KEY(windowPreviewSortOrder, WindowPanelSortOrder, WindowPanelSortOrder::recentlyUsed)
VAROMINT_SETTINGS_KEY(windowPreviewSortReversed, bool, false)
VAROMINT_SETTINGS_KEY(windowPreviewKeepFocusedFirst, bool, false)
VAROMINT_SETTINGS_KEY(centerMouseInFocusedWindow, bool, false)

VAROMINT_SETTINGS_KEY(dockPreviewCurrentSpaceOnly, bool, false)
VAROMINT_SETTINGS_KEY(dockPreviewCurrentMonitorOnly, bool, false)
VAROMINT_SETTINGS_KEY(dockPreviewIncludeHiddenWindows, bool, true)
VAROMINT_SETTINGS_KEY(dockPreviewShowMinimizedHiddenLabels, bool, true)
VAROMINT_SETTINGS_KEY(dockPreviewIgnoreSingleWindowApps, bool, false)
VAROMINT_SETTINGS_KEY(dockPreviewGroupAppInstances, bool, true)
VAROMINT_SETTINGS_KEY(dockPreviewKeepOnAppTerminate, bool, false)
VAROMINT_SETTINGS_KEY(dockPreviewHideOnIconClick, bool, true)

VAROMINT_SETTINGS_KEY(windowPreviewCacheDuration, double, 30.0)
VAROMINT_SETTINGS_KEY(windowImageCaptureQuality, WindowCaptureQuality, WindowCaptureQuality::nominal)
VAROMINT_SETTINGS_KEY(windowPreviewImageScale, double, 1.0)
VAROMINT_SETTINGS_KEY(previewExcludedApps, StringSet)

VAROMINT_SETTINGS_KEY_GROUP(MotionAndPreview)

}  // namespace varomint::SettingsKeys
