#include "VaroMint_Pro/settings/PanelAppearance.h"

#include "Platform/app/Constants.h"

namespace varomint {

namespace {

enum class Scheme { light, dark };

std::optional<Scheme> decidingScheme(AppColorSchemeOverride app, PanelColorSchemeOverride panel) {
    switch (panel) {
    case PanelColorSchemeOverride::light: return Scheme::light;
    case PanelColorSchemeOverride::dark: return Scheme::dark;
    case PanelColorSchemeOverride::automatic: break;
    }
    switch (app) {
    case AppColorSchemeOverride::light: return Scheme::light;
    case AppColorSchemeOverride::dark: return Scheme::dark;
    case AppColorSchemeOverride::system: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QLatin1StringView> resolvePanelAppearance(AppColorSchemeOverride appColorScheme,
                                                        PanelColorSchemeOverride panelColorScheme) {
    const std::optional<Scheme> scheme = decidingScheme(appColorScheme, panelColorScheme);
    if (!scheme) return std::nullopt;
    return *scheme == Scheme::dark ? platform::kNSAppearanceNameDarkAqua : platform::kNSAppearanceNameAqua;
}

}  // namespace varomint
