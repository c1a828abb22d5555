#pragma once

#include "VaroMint_Pro/settings/SettingsKey.h"
#include "VaroMint_Pro/settingsvalues/CodableColor.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundMaterial.h"
#include "VaroMint_Pro/settingsvalues/DockBackgroundStyle.h"
#include "VaroMint_Pro/settingsvalues/DockLiquidGlassFlavor.h"
#include "VaroMint_Pro/settingsvalues/ProfileButtonMode.h"

#include <QMap>
#include <QString>

#include <optional>

// How the program's own dock and its panels look. Lengths are in points, durations in
// seconds; opacities and scales are plain factors.
namespace varomint::SettingsKeys {

// Dock size and spacing
const SettingsKey<double>& dockIconSize();
// Panel placement, the screen coordinator and folder views use the default as a fixed gap.
const SettingsKey<double>& dockEdgePadding();
// Custom icon image path to its scale; a missing entry means 1.0 (see CustomIconScales.h).
const SettingsKey<QMap<QString, double>>& customIconScales();

// Panels
const SettingsKey<double>& panelSpacing();
const SettingsKey<double>& panelDismissDelay();
const SettingsKey<double>& panelCornerRadius();

// Corner radii of the dock and its cards
const SettingsKey<double>& dockBackgroundRadius();
const SettingsKey<double>& cardCornerRadiusExtra();

// Profile button and dock controls
const SettingsKey<ProfileButtonMode>& profileButtonMode();
const SettingsKey<bool>& compactProfileButton();

// Running-application indicators and icon cards
const SettingsKey<double>& cardBackgroundOpacity();
const SettingsKey<bool>& cardGlimmerEnabled();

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
const SettingsKey<double>& panelTextScale();
const SettingsKey<std::optional<CodableColor>>& panelTextColor();

}  // namespace varomint::SettingsKeys
