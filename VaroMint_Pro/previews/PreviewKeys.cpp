#include "VaroMint_Pro/previews/PreviewKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"

namespace varomint::SettingsKeys {

namespace {
using Actions = QList<PreviewAction>;
using Visibility = PreviewElementVisibility;
using Position = PreviewElementPosition;

constexpr double kDefaultCardWidth = 300.0;
constexpr double kDefaultSelectionOpacity = 0.4;
constexpr qint64 kDefaultMaxGridRows = 3;
constexpr double kDefaultHoverActionDelay = 1.5;
// 0 asks for the automatic size.
constexpr double kAutomaticSize = 0.0;
// 0 never switches to the compact list.
constexpr qint64 kCompactNever = 0;

using StringSet = QSet<QString>;
using KeyboardActionBindings = QList<PreviewKeyboardActionBinding>;
using WindowNumberList = QList<qint64>;
}  // namespace

VAROMINT_SETTINGS_KEY(previewCardWidth, double, kDefaultCardWidth)
VAROMINT_SETTINGS_KEY(previewSelectionOpacity, double, kDefaultSelectionOpacity)
VAROMINT_SETTINGS_KEY(previewAnimationsEnabled, bool, true)

VAROMINT_SETTINGS_KEY(previewMaxGridRows, qint64, kDefaultMaxGridRows)
VAROMINT_SETTINGS_KEY(previewHoverAction, PreviewHoverAction, PreviewHoverAction::none)
VAROMINT_SETTINGS_KEY(previewHoverActionDelay, double, kDefaultHoverActionDelay)
VAROMINT_SETTINGS_KEY(previewFullSizeDimPanel, bool, true)
VAROMINT_SETTINGS_KEY(previewScrollUpAction, PreviewScrollAction, PreviewScrollAction::none)
VAROMINT_SETTINGS_KEY(previewScrollDownAction, PreviewScrollAction, PreviewScrollAction::none)

VAROMINT_SETTINGS_KEY(previewButtonVisibility, Visibility, Visibility::dimmedOnHover)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewButtonVisibility, Visibility, Visibility::dimmedOnHover)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewEnabledActionOrder, Actions, defaultEnabledPreviewActions())
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewMonochromeButtons, bool, false)
VAROMINT_SETTINGS_KEY(previewButtonPillStyle, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewButtonPillStyle, bool, true)
// The switcher's buttons start at the dock preview's size.
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewButtonSize, double, previewButtonSize().defaultValue())
VAROMINT_SETTINGS_KEY(previewButtonPosition, Position, Position::topLeading)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewButtonPosition, Position, Position::topLeading)
VAROMINT_SETTINGS_KEY(previewEmbedControls, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewEmbedControls, bool, false)
VAROMINT_SETTINGS_KEY(previewShowTitle, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewShowTitle, bool, true)
VAROMINT_SETTINGS_KEY(previewTitlePillStyle, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewTitlePillStyle, bool, true)
VAROMINT_SETTINGS_KEY(previewTitleVisibility, Visibility, Visibility::always)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewTitleVisibility, Visibility, Visibility::always)
VAROMINT_SETTINGS_KEY(previewTitlePosition, Position, Position::topTrailing)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewTitlePosition, Position, Position::topTrailing)
VAROMINT_SETTINGS_KEY(previewDynamicImageSizing, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewDynamicImageSizing, bool, false)

VAROMINT_SETTINGS_KEY(previewShowAppName, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherShowAppHeader, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherAppIconSize, double, kAutomaticSize)

VAROMINT_SETTINGS_KEY(previewCompactThreshold, qint64, kCompactNever)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewCompactThreshold, qint64, kCompactNever)
VAROMINT_SETTINGS_KEY(previewCompactShowAppIcon, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewCompactShowAppIcon, bool, true)
VAROMINT_SETTINGS_KEY(previewCompactTitleFormat, PreviewCompactTitleFormat, PreviewCompactTitleFormat::appNameAndTitle)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewCompactTitleFormat, PreviewCompactTitleFormat,
                      PreviewCompactTitleFormat::appNameAndTitle)
VAROMINT_SETTINGS_KEY(previewCompactItemSize, PreviewCompactItemSize, PreviewCompactItemSize::medium)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewCompactItemSize, PreviewCompactItemSize, PreviewCompactItemSize::medium)
VAROMINT_SETTINGS_KEY(previewCompactIconSize, double, kAutomaticSize)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewCompactIconSize, double, kAutomaticSize)
VAROMINT_SETTINGS_KEY(previewCompactTitleTextSize, PreviewCompactTextSize, PreviewCompactTextSize::automatic)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewCompactTitleTextSize, PreviewCompactTextSize,
                      PreviewCompactTextSize::automatic)
VAROMINT_SETTINGS_KEY(previewCompactHideControls, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewCompactHideControls, bool, false)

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

VAROMINT_SETTINGS_KEY(windowPreviewCacheDuration, double, 30.0)
VAROMINT_SETTINGS_KEY(windowImageCaptureQuality, WindowCaptureQuality, WindowCaptureQuality::nominal)
VAROMINT_SETTINGS_KEY(windowPreviewImageScale, double, 1.0)
VAROMINT_SETTINGS_KEY(previewExcludedApps, StringSet)

VAROMINT_SETTINGS_KEY(windowSwitcherSortOrder, WindowPanelSortOrder, WindowPanelSortOrder::recentlyUsed)
VAROMINT_SETTINGS_KEY(windowSwitcherSortReversed, bool, false)

VAROMINT_SETTINGS_KEY(windowSwitcherCurrentSpaceOnly, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherCurrentMonitorOnly, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherIncludeHiddenWindows, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherShowMinimizedHiddenLabels, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherShowWindowlessApps, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherShowLastFocused, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherIgnoreSingleWindowApps, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherScrollDirection, PreviewPanelScrollDirection, PreviewPanelScrollDirection::vertical)
// 0 means automatic.
VAROMINT_SETTINGS_KEY(windowSwitcherMaxGridTracks, qint64, 8)
VAROMINT_SETTINGS_KEY(windowSwitcherIgnoreScreenLimit, bool, false)

VAROMINT_SETTINGS_KEY(notificationBadgeRefreshInterval, double, 5.0)

VAROMINT_SETTINGS_KEY(quitAppWhenLastWindowClosed, bool, false)
VAROMINT_SETTINGS_KEY(quitAppWhenLastWindowClosedScope, LastWindowQuitScope, LastWindowQuitScope::allApps)
VAROMINT_SETTINGS_KEY(quitAppWhenLastWindowClosedBundleIds, StringSet)
VAROMINT_SETTINGS_KEY(quitAppWhenLastWindowClosedExcludedBundleIds, StringSet)

VAROMINT_SETTINGS_KEY(previewKeyboardActionBindings, KeyboardActionBindings, PreviewKeyboardActionBinding::defaults())

VAROMINT_SETTINGS_KEY(showBrowserProfileBadge, bool, false)
VAROMINT_SETTINGS_KEY(chromiumBundleId, QString, QStringLiteral("com.google.Chrome"))
VAROMINT_SETTINGS_KEY(chromiumDataPath, QString)

VAROMINT_SETTINGS_KEY(avoidDockOverlapFlush, bool, false)
VAROMINT_SETTINGS_KEY(overlapAvoidanceExcludedApps, StringSet)

VAROMINT_SETTINGS_KEY(stashedWindowIDs, WindowNumberList)

}  // namespace varomint::SettingsKeys
