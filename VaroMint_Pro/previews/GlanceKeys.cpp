#include "VaroMint_Pro/previews/GlanceKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {
using KeyCode = std::uint16_t;
using Actions = QList<PreviewAction>;
using Visibility = PreviewElementVisibility;
using Position = PreviewElementPosition;

// The A key of the ANSI layout.
constexpr KeyCode kDefaultCycleWindowsKeyCode = 0;
constexpr double kDefaultButtonSize = 18.0;
// 0 asks for the automatic size.
constexpr double kAutomaticSize = 0.0;
// 0 never switches to the compact list.
constexpr qint64 kCompactNever = 0;
}  // namespace

VAROMINT_SETTINGS_KEY(enableGlance, bool, false)
VAROMINT_SETTINGS_KEY(glanceIgnoreSingleWindowApps, bool, false)
VAROMINT_SETTINGS_KEY(glanceCurrentSpaceOnly, bool, false)
VAROMINT_SETTINGS_KEY(glanceCurrentMonitorOnly, bool, false)
VAROMINT_SETTINGS_KEY(glanceIncludeHiddenWindows, bool, true)
VAROMINT_SETTINGS_KEY(glanceShowMinimizedHiddenLabels, bool, true)
VAROMINT_SETTINGS_KEY(glanceCycleWindowsKeyCode, KeyCode, kDefaultCycleWindowsKeyCode)
VAROMINT_SETTINGS_KEY(glanceCycleWindowsEnabled, bool, true)

VAROMINT_SETTINGS_KEY(glancePreviewDynamicImageSizing, bool, false)
VAROMINT_SETTINGS_KEY(glancePreviewShowTitle, bool, true)
VAROMINT_SETTINGS_KEY(glancePreviewTitlePillStyle, bool, true)
VAROMINT_SETTINGS_KEY(glancePreviewTitleVisibility, Visibility, Visibility::always)
VAROMINT_SETTINGS_KEY(glancePreviewTitlePosition, Position, Position::topTrailing)
VAROMINT_SETTINGS_KEY(glancePreviewButtonVisibility, Visibility, Visibility::dimmedOnHover)
VAROMINT_SETTINGS_KEY(glancePreviewEnabledActionOrder, Actions, defaultEnabledPreviewActions())
VAROMINT_SETTINGS_KEY(glancePreviewMonochromeButtons, bool, false)
VAROMINT_SETTINGS_KEY(glancePreviewButtonPillStyle, bool, true)
VAROMINT_SETTINGS_KEY(glancePreviewButtonSize, double, kDefaultButtonSize)
VAROMINT_SETTINGS_KEY(glancePreviewButtonPosition, Position, Position::topLeading)
VAROMINT_SETTINGS_KEY(glancePreviewEmbedControls, bool, false)

VAROMINT_SETTINGS_KEY(glancePreviewCompactThreshold, qint64, kCompactNever)
VAROMINT_SETTINGS_KEY(glancePreviewCompactShowAppIcon, bool, true)
VAROMINT_SETTINGS_KEY(glancePreviewCompactTitleFormat, PreviewCompactTitleFormat, PreviewCompactTitleFormat::appNameAndTitle)
VAROMINT_SETTINGS_KEY(glancePreviewCompactItemSize, PreviewCompactItemSize, PreviewCompactItemSize::medium)
VAROMINT_SETTINGS_KEY(glancePreviewCompactIconSize, double, kAutomaticSize)
VAROMINT_SETTINGS_KEY(glancePreviewCompactTitleTextSize, PreviewCompactTextSize, PreviewCompactTextSize::automatic)
VAROMINT_SETTINGS_KEY(glancePreviewCompactHideControls, bool, false)

VAROMINT_SETTINGS_KEY(glanceShowAppHeader, bool, true)
VAROMINT_SETTINGS_KEY(glanceAppIconSize, double, kAutomaticSize)

}  // namespace varomint::SettingsKeys
