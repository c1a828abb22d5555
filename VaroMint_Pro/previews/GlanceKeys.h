#pragma once

#include "VaroMint_Pro/previews/PreviewElementPosition.h"
#include "VaroMint_Pro/previews/PreviewElementVisibility.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/PreviewAction.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactItemSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTextSize.h"
#include "VaroMint_Pro/settingsvalues/PreviewCompactTitleFormat.h"

#include <QList>

#include <cstdint>

// Keys of glance, the previews shown over the system's application switcher: its switch, window
// filters and cycling key, and glance's member of every per-context preview setting. The value
// types' headers are included because a key type is only named once its value type's stored form
// is known.
namespace varomint::SettingsKeys {

// Switch, filters and window cycling
const SettingsKey<bool>& enableGlance();
const SettingsKey<bool>& glanceIgnoreSingleWindowApps();
const SettingsKey<bool>& glanceCurrentSpaceOnly();
const SettingsKey<bool>& glanceCurrentMonitorOnly();
const SettingsKey<bool>& glanceIncludeHiddenWindows();
const SettingsKey<bool>& glanceShowMinimizedHiddenLabels();
const SettingsKey<std::uint16_t>& glanceCycleWindowsKeyCode();
const SettingsKey<bool>& glanceCycleWindowsEnabled();

// Preview cards
const SettingsKey<bool>& glancePreviewDynamicImageSizing();
const SettingsKey<bool>& glancePreviewShowTitle();
const SettingsKey<bool>& glancePreviewTitlePillStyle();
const SettingsKey<PreviewElementVisibility>& glancePreviewTitleVisibility();
const SettingsKey<PreviewElementPosition>& glancePreviewTitlePosition();
const SettingsKey<PreviewElementVisibility>& glancePreviewButtonVisibility();
const SettingsKey<QList<PreviewAction>>& glancePreviewEnabledActionOrder();
const SettingsKey<bool>& glancePreviewMonochromeButtons();
const SettingsKey<bool>& glancePreviewButtonPillStyle();
const SettingsKey<double>& glancePreviewButtonSize();
const SettingsKey<PreviewElementPosition>& glancePreviewButtonPosition();
const SettingsKey<bool>& glancePreviewEmbedControls();

// Compact list
const SettingsKey<qint64>& glancePreviewCompactThreshold();
const SettingsKey<bool>& glancePreviewCompactShowAppIcon();
const SettingsKey<PreviewCompactTitleFormat>& glancePreviewCompactTitleFormat();
const SettingsKey<PreviewCompactItemSize>& glancePreviewCompactItemSize();
const SettingsKey<double>& glancePreviewCompactIconSize();
const SettingsKey<PreviewCompactTextSize>& glancePreviewCompactTitleTextSize();
const SettingsKey<bool>& glancePreviewCompactHideControls();

// Application header
const SettingsKey<bool>& glanceShowAppHeader();
const SettingsKey<double>& glanceAppIconSize();

}  // namespace varomint::SettingsKeys
