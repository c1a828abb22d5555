#pragma once

#include "VaroMint_Pro/previews/PreviewElementPosition.h"
#include "VaroMint_Pro/previews/PreviewElementVisibility.h"
#include "VaroMint_Pro/previews/PreviewHoverAction.h"
#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"
#include "VaroMint_Pro/previews/PreviewScrollAction.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/LastWindowQuitScope.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactItemSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTextSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTitleFormat.h"
#include "VaroMint_Pro/settingsvalues/PreviewPanelScrollDirection.h"
#include "VaroMint_Pro/settingsvalues/WindowCaptureQuality.h"
#include "VaroMint_Pro/settingsvalues/WindowPanelSortOrder.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

// Keys the previews read: the dock preview panel's cards, buttons, titles and compact list, the
// window switcher's previews, filters and order, the dock preview's filters and window capture, and
// the last-window-quit and overlap rules. The value types' headers are included because a key type
// is only named once its value type's stored form is known.
namespace varomint::SettingsKeys {

// Shared by all preview panels
const SettingsKey<double>& previewCardWidth();
const SettingsKey<double>& previewSelectionOpacity();
const SettingsKey<bool>& previewAnimationsEnabled();

// Dock preview behaviour
const SettingsKey<qint64>& previewMaxGridRows();
const SettingsKey<PreviewHoverAction>& previewHoverAction();
const SettingsKey<double>& previewHoverActionDelay();
const SettingsKey<bool>& previewFullSizeDimPanel();
const SettingsKey<PreviewScrollAction>& previewScrollUpAction();
const SettingsKey<PreviewScrollAction>& previewScrollDownAction();

// Window controls and titles: dock preview, then switcher
const SettingsKey<PreviewElementVisibility>& previewButtonVisibility();
const SettingsKey<PreviewElementVisibility>& windowSwitcherPreviewButtonVisibility();
const SettingsKey<QList<PreviewAction>>& windowSwitcherPreviewEnabledActionOrder();
const SettingsKey<bool>& windowSwitcherPreviewMonochromeButtons();
const SettingsKey<bool>& previewButtonPillStyle();
const SettingsKey<bool>& windowSwitcherPreviewButtonPillStyle();
const SettingsKey<double>& windowSwitcherPreviewButtonSize();
const SettingsKey<PreviewElementPosition>& previewButtonPosition();
const SettingsKey<PreviewElementPosition>& windowSwitcherPreviewButtonPosition();
const SettingsKey<bool>& previewEmbedControls();
const SettingsKey<bool>& windowSwitcherPreviewEmbedControls();
const SettingsKey<bool>& previewShowTitle();
const SettingsKey<bool>& windowSwitcherPreviewShowTitle();
const SettingsKey<bool>& previewTitlePillStyle();
const SettingsKey<bool>& windowSwitcherPreviewTitlePillStyle();
const SettingsKey<PreviewElementVisibility>& previewTitleVisibility();
const SettingsKey<PreviewElementVisibility>& windowSwitcherPreviewTitleVisibility();
const SettingsKey<PreviewElementPosition>& previewTitlePosition();
const SettingsKey<PreviewElementPosition>& windowSwitcherPreviewTitlePosition();
const SettingsKey<bool>& previewDynamicImageSizing();
const SettingsKey<bool>& windowSwitcherPreviewDynamicImageSizing();

// Application header
const SettingsKey<bool>& previewShowAppName();
const SettingsKey<bool>& windowSwitcherShowAppHeader();
const SettingsKey<double>& windowSwitcherAppIconSize();

// Compact list: dock preview, then switcher
const SettingsKey<qint64>& previewCompactThreshold();
const SettingsKey<qint64>& windowSwitcherPreviewCompactThreshold();
const SettingsKey<bool>& previewCompactShowAppIcon();
const SettingsKey<bool>& windowSwitcherPreviewCompactShowAppIcon();
const SettingsKey<PreviewCompactTitleFormat>& previewCompactTitleFormat();
const SettingsKey<PreviewCompactTitleFormat>& windowSwitcherPreviewCompactTitleFormat();
const SettingsKey<PreviewCompactItemSize>& previewCompactItemSize();
const SettingsKey<PreviewCompactItemSize>& windowSwitcherPreviewCompactItemSize();
const SettingsKey<double>& previewCompactIconSize();
const SettingsKey<double>& windowSwitcherPreviewCompactIconSize();
const SettingsKey<PreviewCompactTextSize>& previewCompactTitleTextSize();
const SettingsKey<PreviewCompactTextSize>& windowSwitcherPreviewCompactTitleTextSize();
const SettingsKey<bool>& previewCompactHideControls();
const SettingsKey<bool>& windowSwitcherPreviewCompactHideControls();

// Dock preview order and focusing
const SettingsKey<WindowPanelSortOrder>& windowPreviewSortOrder();
const SettingsKey<bool>& windowPreviewSortReversed();
const SettingsKey<bool>& windowPreviewKeepFocusedFirst();
const SettingsKey<bool>& centerMouseInFocusedWindow();

// Dock preview filters and behaviour
const SettingsKey<bool>& dockPreviewCurrentSpaceOnly();
const SettingsKey<bool>& dockPreviewCurrentMonitorOnly();
const SettingsKey<bool>& dockPreviewIncludeHiddenWindows();
const SettingsKey<bool>& dockPreviewShowMinimizedHiddenLabels();
const SettingsKey<bool>& dockPreviewIgnoreSingleWindowApps();
const SettingsKey<bool>& dockPreviewGroupAppInstances();

// Window capture
const SettingsKey<double>& windowPreviewCacheDuration();
const SettingsKey<WindowCaptureQuality>& windowImageCaptureQuality();
const SettingsKey<double>& windowPreviewImageScale();
const SettingsKey<QSet<QString>>& previewExcludedApps();

// Order and pinned applications
const SettingsKey<WindowPanelSortOrder>& windowSwitcherSortOrder();
const SettingsKey<bool>& windowSwitcherSortReversed();

// Filters
const SettingsKey<bool>& windowSwitcherCurrentSpaceOnly();
const SettingsKey<bool>& windowSwitcherCurrentMonitorOnly();
const SettingsKey<bool>& windowSwitcherIncludeHiddenWindows();
const SettingsKey<bool>& windowSwitcherShowMinimizedHiddenLabels();
const SettingsKey<bool>& windowSwitcherShowWindowlessApps();
const SettingsKey<bool>& windowSwitcherShowLastFocused();
const SettingsKey<bool>& windowSwitcherIgnoreSingleWindowApps();

// Placement and layout
const SettingsKey<PreviewPanelScrollDirection>& windowSwitcherScrollDirection();
const SettingsKey<qint64>& windowSwitcherMaxGridTracks();
const SettingsKey<bool>& windowSwitcherIgnoreScreenLimit();

// Notification badges
const SettingsKey<double>& notificationBadgeRefreshInterval();

// Quitting after the last window closes
const SettingsKey<bool>& quitAppWhenLastWindowClosed();
const SettingsKey<LastWindowQuitScope>& quitAppWhenLastWindowClosedScope();
const SettingsKey<QSet<QString>>& quitAppWhenLastWindowClosedBundleIds();
const SettingsKey<QSet<QString>>& quitAppWhenLastWindowClosedExcludedBundleIds();

// Window switching and keyboard shortcuts
const SettingsKey<QList<PreviewKeyboardActionBinding>>& previewKeyboardActionBindings();

// Browser profile badge
const SettingsKey<bool>& showBrowserProfileBadge();
const SettingsKey<QString>& chromiumBundleId();
const SettingsKey<QString>& chromiumDataPath();

// Full screen and overlap avoidance
const SettingsKey<bool>& avoidDockOverlapFlush();
const SettingsKey<QSet<QString>>& overlapAvoidanceExcludedApps();

// Running applications and special tiles
// Window numbers as plain integers; see DockContentRules.h for reading them back as ids.
const SettingsKey<QList<qint64>>& stashedWindowIDs();

}  // namespace varomint::SettingsKeys
