#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"

#include "VaroMint_Pro/settings/keys/KeyDefinition.h"

namespace varomint::SettingsKeys {

namespace {

using ScaleByPath = QMap<QString, double>;
using OptionalColor = std::optional<CodableColor>;

// The dark grey of solid backgrounds and widget cards. Its components are sRGB already, so
// the conversion to sRGB keeps them as they are; both keys start equal.
CodableColor defaultBackgroundColor() { return CodableColor{0.12, 0.12, 0.13}; }

}  // namespace

VAROMINT_SETTINGS_KEY(dockIconSize, double, 48.0)
VAROMINT_SETTINGS_KEY(dockEdgePadding, double, 4.0)
VAROMINT_SETTINGS_KEY(customIconScales, ScaleByPath)

VAROMINT_SETTINGS_KEY(panelSpacing, double, 8.0)
VAROMINT_SETTINGS_KEY(panelDismissDelay, double, 0.3)
VAROMINT_SETTINGS_KEY(panelCornerRadius, double, 22.0)

VAROMINT_SETTINGS_KEY(dockBackgroundRadius, double, 14.0)
VAROMINT_SETTINGS_KEY(cardCornerRadiusExtra, double, 0.0)
VAROMINT_SETTINGS_KEY(profileButtonMode, ProfileButtonMode, ProfileButtonMode::panel)
VAROMINT_SETTINGS_KEY(compactProfileButton, bool, true)
VAROMINT_SETTINGS_KEY(cardBackgroundOpacity, double, 1.0)
VAROMINT_SETTINGS_KEY(cardGlimmerEnabled, bool, true)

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
VAROMINT_SETTINGS_KEY(panelTextScale, double, 1.0)
VAROMINT_SETTINGS_KEY(panelTextColor, OptionalColor)

VAROMINT_SETTINGS_KEY_GROUP(Appearance)

}  // namespace varomint::SettingsKeys
