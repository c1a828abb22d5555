#pragma once

#include "VaroMint_Pro/settings/CodableColor.h"
#include "VaroMint_Pro/previews/ProfileButtonMode.h"
#include "VaroMint_Pro/settings/AppColorSchemeOverride.h"
#include "VaroMint_Pro/settings/DockBackgroundMaterial.h"
#include "VaroMint_Pro/settings/DockBackgroundStyle.h"
#include "VaroMint_Pro/settings/DockLiquidGlassFlavor.h"
#include "VaroMint_Pro/settings/DockPinEnd.h"
#include "VaroMint_Pro/settings/PanelColorSchemeOverride.h"
#include "VaroMint_Pro/settings/RunningAppIndicatorStyle.h"
#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settings/WidgetCardBackgroundFill.h"

#include <QMap>
#include <QString>

#include <optional>

// How the program's own dock and its panels look. Lengths are in points, durations in
// seconds; opacities and scales are plain factors.
namespace varomint::SettingsKeys {

// Dock size and spacing
const SettingsKey<double>& dockIconSize();
const SettingsKey<bool>& forceIdealIconSize();
const SettingsKey<double>& dockAdornmentTextSize();
const SettingsKey<double>& dockScreenMargin();
// Panel placement, the screen coordinator and folder views use the default as a fixed gap.
const SettingsKey<double>& dockEdgePadding();
const SettingsKey<double>& iconInsetPadding();
// Custom icon image path to its scale; a missing entry means 1.0 (see CustomIconScales.h).
const SettingsKey<QMap<QString, double>>& customIconScales();
const SettingsKey<double>& iconSpacing();
const SettingsKey<double>& iconRowOuterPadding();
const SettingsKey<double>& widgetGap();

// Anchoring
const SettingsKey<bool>& dockPinEnabled();
const SettingsKey<DockPinEnd>& dockPinEnd();
const SettingsKey<double>& dockPinOffset();
const SettingsKey<QMap<QString, double>>& displayDockPinOffsetMapping();

// Panels
const SettingsKey<double>& panelSpacing();
const SettingsKey<double>& panelDismissDelay();
const SettingsKey<double>& panelCornerRadius();

// Corner radii of the dock and its cards
const SettingsKey<double>& dockBackgroundRadius();
const SettingsKey<double>& cardCornerRadiusExtra();

// Profile button and dock controls
const SettingsKey<bool>& showProfileButton();
const SettingsKey<ProfileButtonMode>& profileButtonMode();
const SettingsKey<bool>& compactProfileButton();
const SettingsKey<bool>& showProfileButtonDots();
const SettingsKey<bool>& dockControlsCardBackground();
const SettingsKey<bool>& profileButtonIconStyling();
const SettingsKey<bool>& sizeBarsInsideDockContainer();

// Running-application indicators and icon cards
const SettingsKey<RunningAppIndicatorStyle>& runningAppIndicatorStyle();
const SettingsKey<bool>& enhancedRunningIndicators();
const SettingsKey<bool>& showSingleWindowDot();
const SettingsKey<bool>& focusedAppHandleBar();
const SettingsKey<double>& cardBackgroundOpacity();
const SettingsKey<bool>& cardGlimmerEnabled();
const SettingsKey<bool>& tintIconCardsWithAppColors();
const SettingsKey<bool>& dimMinimizedIcons();
const SettingsKey<double>& minimizedIconDimOpacity();

// Widget cards
const SettingsKey<WidgetCardBackgroundFill>& widgetCardBackgroundFill();
const SettingsKey<double>& widgetCardBackgroundOpacity();
const SettingsKey<bool>& widgetCardGlimmerEnabled();
const SettingsKey<CodableColor>& widgetCardBackgroundColor();
const SettingsKey<std::optional<QString>>& widgetCardBackgroundImagePath();
const SettingsKey<double>& widgetCardBackgroundImageScale();
const SettingsKey<double>& widgetCardCustomBackgroundOpacity();

// Dock and panel backgrounds
const SettingsKey<DockBackgroundStyle>& dockBackgroundStyle();
const SettingsKey<bool>& dockBackgroundStyleDockOnly();
const SettingsKey<DockBackgroundStyle>& panelBackgroundStyle();
const SettingsKey<DockBackgroundMaterial>& dockBackgroundMaterial();
const SettingsKey<DockLiquidGlassFlavor>& dockLiquidGlassFlavor();
const SettingsKey<bool>& dockLiquidCrestEnabled();
const SettingsKey<double>& glassBackingOpacity();
const SettingsKey<CodableColor>& solidBackgroundColor();
const SettingsKey<double>& dockBackgroundBorderOpacity();
const SettingsKey<double>& dockBackgroundBorderWidth();
const SettingsKey<double>& panelBackgroundBorderOpacity();
const SettingsKey<double>& panelBackgroundBorderWidth();
const SettingsKey<double>& dockBackgroundLightOverlay();
const SettingsKey<bool>& dockReflectiveShelf();

// Colours, colour schemes and panel text
const SettingsKey<std::optional<CodableColor>>& customAccentColor();
const SettingsKey<AppColorSchemeOverride>& appColorScheme();
const SettingsKey<PanelColorSchemeOverride>& panelColorScheme();
const SettingsKey<double>& panelTextScale();
const SettingsKey<std::optional<CodableColor>>& panelTextColor();

}  // namespace varomint::SettingsKeys
