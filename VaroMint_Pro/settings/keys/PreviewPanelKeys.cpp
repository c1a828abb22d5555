#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using Actions = QList<PreviewAction>;
using Visibility = PreviewElementVisibility;
using Position = PreviewElementPosition;

constexpr double kDefaultCardWidth = 300.0;
constexpr double kDefaultSelectionOpacity = 0.4;
constexpr qint64 kDefaultMaxGridRows = 3;
constexpr double kDefaultHoverActionDelay = 1.5;
constexpr double kDefaultButtonSize = 18.0;
// 0 asks for the automatic size.
constexpr double kAutomaticSize = 0.0;
// 0 never switches to the compact list.
constexpr qint64 kCompactNever = 0;
}  // namespace

VAROMINT_SETTINGS_KEY(previewCardWidth, double, kDefaultCardWidth)
VAROMINT_SETTINGS_KEY(previewSelectionOpacity, double, kDefaultSelectionOpacity)
VAROMINT_SETTINGS_KEY(previewShowPanelBackground, bool, true)
VAROMINT_SETTINGS_KEY(previewAnimationsEnabled, bool, true)

VAROMINT_SETTINGS_KEY(previewMaxGridRows, qint64, kDefaultMaxGridRows)
VAROMINT_SETTINGS_KEY(previewHoverAction, PreviewHoverAction, PreviewHoverAction::none)
VAROMINT_SETTINGS_KEY(previewHoverActionDelay, double, kDefaultHoverActionDelay)
VAROMINT_SETTINGS_KEY(previewFullSizeDimPanel, bool, true)
VAROMINT_SETTINGS_KEY(previewScrollUpAction, PreviewScrollAction, PreviewScrollAction::none)
VAROMINT_SETTINGS_KEY(previewScrollDownAction, PreviewScrollAction, PreviewScrollAction::none)
VAROMINT_SETTINGS_KEY(previewShowProcessStats, bool, true)

VAROMINT_SETTINGS_KEY(previewButtonVisibility, Visibility, Visibility::dimmedOnHover)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewButtonVisibility, Visibility, Visibility::dimmedOnHover)
VAROMINT_SETTINGS_KEY(previewEnabledActionOrder, Actions, defaultEnabledPreviewActions())
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewEnabledActionOrder, Actions, defaultEnabledPreviewActions())
VAROMINT_SETTINGS_KEY(previewMonochromeButtons, bool, false)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewMonochromeButtons, bool, false)
VAROMINT_SETTINGS_KEY(previewButtonPillStyle, bool, true)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewButtonPillStyle, bool, true)
VAROMINT_SETTINGS_KEY(previewButtonSize, double, kDefaultButtonSize)
VAROMINT_SETTINGS_KEY(windowSwitcherPreviewButtonSize, double, kDefaultButtonSize)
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

VAROMINT_SETTINGS_KEY_GROUP(PreviewPanel)

}  // namespace varomint::SettingsKeys
