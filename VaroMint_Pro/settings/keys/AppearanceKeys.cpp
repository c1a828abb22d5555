#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using ScaleByPath = QMap<QString, double>;
using OffsetByDisplay = QMap<QString, double>;
using OptionalPath = std::optional<QString>;
using OptionalColor = std::optional<CodableColor>;

// The dark grey of solid backgrounds and widget cards. Its components are sRGB already, so
// the conversion to sRGB keeps them as they are; both keys start equal.
CodableColor defaultBackgroundColor() { return CodableColor{0.12, 0.12, 0.13}; }

}  // namespace

VAROMINT_SETTINGS_KEY(dockIconSize, double, 48.0)
VAROMINT_SETTINGS_KEY(forceIdealIconSize, bool, false)
VAROMINT_SETTINGS_KEY(dockAdornmentTextSize, double, 11.0)
VAROMINT_SETTINGS_KEY(dockScreenMargin, double, 0.0)
VAROMINT_SETTINGS_KEY(dockEdgePadding, double, 4.0)
VAROMINT_SETTINGS_KEY(iconInsetPadding, double, 4.0)
VAROMINT_SETTINGS_KEY(customIconScales, ScaleByPath)
VAROMINT_SETTINGS_KEY(iconSpacing, double, 4.0)
VAROMINT_SETTINGS_KEY(iconRowOuterPadding, double, 0.0)
VAROMINT_SETTINGS_KEY(widgetGap, double, 4.0)

VAROMINT_SETTINGS_KEY(dockPinEnabled, bool, false)
VAROMINT_SETTINGS_KEY(dockPinEnd, DockPinEnd, DockPinEnd::header)
VAROMINT_SETTINGS_KEY(dockPinOffset, double, 100.0)
VAROMINT_SETTINGS_KEY(displayDockPinOffsetMapping, OffsetByDisplay)

VAROMINT_SETTINGS_KEY(panelSpacing, double, 8.0)
VAROMINT_SETTINGS_KEY(panelDismissDelay, double, 0.3)
VAROMINT_SETTINGS_KEY(panelCornerRadius, double, 22.0)

VAROMINT_SETTINGS_KEY(dockBackgroundRadius, double, 14.0)
VAROMINT_SETTINGS_KEY(cardCornerRadiusExtra, double, 0.0)

VAROMINT_SETTINGS_KEY(showProfileButton, bool, true)
VAROMINT_SETTINGS_KEY(profileButtonMode, ProfileButtonMode, ProfileButtonMode::panel)
VAROMINT_SETTINGS_KEY(compactProfileButton, bool, true)
VAROMINT_SETTINGS_KEY(showProfileButtonDots, bool, false)
VAROMINT_SETTINGS_KEY(dockControlsCardBackground, bool, false)
VAROMINT_SETTINGS_KEY(profileButtonIconStyling, bool, false)
VAROMINT_SETTINGS_KEY(sizeBarsInsideDockContainer, bool, true)

VAROMINT_SETTINGS_KEY(runningAppIndicatorStyle, RunningAppIndicatorStyle, RunningAppIndicatorStyle::card)
VAROMINT_SETTINGS_KEY(enhancedRunningIndicators, bool, true)
VAROMINT_SETTINGS_KEY(showSingleWindowDot, bool, false)
VAROMINT_SETTINGS_KEY(focusedAppHandleBar, bool, true)
VAROMINT_SETTINGS_KEY(cardBackgroundOpacity, double, 1.0)
VAROMINT_SETTINGS_KEY(cardGlimmerEnabled, bool, true)
VAROMINT_SETTINGS_KEY(tintIconCardsWithAppColors, bool, true)
VAROMINT_SETTINGS_KEY(dimMinimizedIcons, bool, true)
VAROMINT_SETTINGS_KEY(minimizedIconDimOpacity, double, 0.6)

VAROMINT_SETTINGS_KEY(widgetCardBackgroundFill, WidgetCardBackgroundFill, WidgetCardBackgroundFill::standard)
VAROMINT_SETTINGS_KEY(widgetCardBackgroundOpacity, double, 1.0)
VAROMINT_SETTINGS_KEY(widgetCardGlimmerEnabled, bool, true)
VAROMINT_SETTINGS_KEY(widgetCardBackgroundColor, CodableColor, defaultBackgroundColor())
VAROMINT_SETTINGS_KEY(widgetCardBackgroundImagePath, OptionalPath)
VAROMINT_SETTINGS_KEY(widgetCardBackgroundImageScale, double, 1.0)
VAROMINT_SETTINGS_KEY(widgetCardCustomBackgroundOpacity, double, 1.0)

VAROMINT_SETTINGS_KEY(dockBackgroundStyle, DockBackgroundStyle, DockBackgroundStyle::liquidGlass)
VAROMINT_SETTINGS_KEY(dockBackgroundStyleDockOnly, bool, false)
VAROMINT_SETTINGS_KEY(panelBackgroundStyle, DockBackgroundStyle, DockBackgroundStyle::liquidGlass)
VAROMINT_SETTINGS_KEY(dockBackgroundMaterial, DockBackgroundMaterial, DockBackgroundMaterial::ultraThin)
VAROMINT_SETTINGS_KEY(dockLiquidGlassFlavor, DockLiquidGlassFlavor, DockLiquidGlassFlavor::controlCenter)
VAROMINT_SETTINGS_KEY(dockLiquidCrestEnabled, bool, false)
VAROMINT_SETTINGS_KEY(glassBackingOpacity, double, 0.18)
VAROMINT_SETTINGS_KEY(solidBackgroundColor, CodableColor, defaultBackgroundColor())
VAROMINT_SETTINGS_KEY(dockBackgroundBorderOpacity, double, 0.5)
VAROMINT_SETTINGS_KEY(dockBackgroundBorderWidth, double, 1.0)
VAROMINT_SETTINGS_KEY(panelBackgroundBorderOpacity, double, 0.5)
VAROMINT_SETTINGS_KEY(panelBackgroundBorderWidth, double, 1.0)
VAROMINT_SETTINGS_KEY(dockBackgroundLightOverlay, double, 0.15)
VAROMINT_SETTINGS_KEY(dockReflectiveShelf, bool, false)

VAROMINT_SETTINGS_KEY(customAccentColor, OptionalColor)
VAROMINT_SETTINGS_KEY(appColorScheme, AppColorSchemeOverride, AppColorSchemeOverride::system)
VAROMINT_SETTINGS_KEY(panelColorScheme, PanelColorSchemeOverride, PanelColorSchemeOverride::automatic)
VAROMINT_SETTINGS_KEY(panelTextScale, double, 1.0)
VAROMINT_SETTINGS_KEY(panelTextColor, OptionalColor)

VAROMINT_SETTINGS_KEY_GROUP(Appearance)

}  // namespace varomint::SettingsKeys
