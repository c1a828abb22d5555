#pragma once

#include "VaroMint_Pro/previews/PreviewAction.h"
#include "VaroMint_Pro/previews/PreviewElementPosition.h"
#include "VaroMint_Pro/previews/PreviewElementVisibility.h"
#include "VaroMint_Pro/previews/PreviewHoverAction.h"
#include "VaroMint_Pro/previews/PreviewScrollAction.h"
#include "VaroMint_Pro/settings/PreviewCompactItemSize.h"
#include "VaroMint_Pro/settings/PreviewCompactTextSize.h"
#include "VaroMint_Pro/settings/PreviewCompactTitleFormat.h"
#include "VaroMint_Pro/settings/SettingsKey.h"

#include <QList>

// Keys of the window preview panels: values shared by every context, the dock preview's
// behaviour, and the dock preview's and the switcher's members of each per-context setting
// (window controls, titles, app header, compact list). Glance's members are with the glance keys.
// The value types' headers are included because a key type is only named once its value type's
// stored form is known.
namespace varomint::SettingsKeys {

// Shared by all preview panels
const SettingsKey<double>& previewCardWidth();
const SettingsKey<double>& previewSelectionOpacity();
const SettingsKey<bool>& previewShowPanelBackground();
const SettingsKey<bool>& previewAnimationsEnabled();

// Dock preview behaviour
const SettingsKey<qint64>& previewMaxGridRows();
const SettingsKey<PreviewHoverAction>& previewHoverAction();
const SettingsKey<double>& previewHoverActionDelay();
const SettingsKey<bool>& previewFullSizeDimPanel();
const SettingsKey<PreviewScrollAction>& previewScrollUpAction();
const SettingsKey<PreviewScrollAction>& previewScrollDownAction();
const SettingsKey<bool>& previewShowProcessStats();

// Window controls and titles: dock preview, then switcher
const SettingsKey<PreviewElementVisibility>& previewButtonVisibility();
const SettingsKey<PreviewElementVisibility>& windowSwitcherPreviewButtonVisibility();
const SettingsKey<QList<PreviewAction>>& previewEnabledActionOrder();
const SettingsKey<QList<PreviewAction>>& windowSwitcherPreviewEnabledActionOrder();
const SettingsKey<bool>& previewMonochromeButtons();
const SettingsKey<bool>& windowSwitcherPreviewMonochromeButtons();
const SettingsKey<bool>& previewButtonPillStyle();
const SettingsKey<bool>& windowSwitcherPreviewButtonPillStyle();
const SettingsKey<double>& previewButtonSize();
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

}  // namespace varomint::SettingsKeys
