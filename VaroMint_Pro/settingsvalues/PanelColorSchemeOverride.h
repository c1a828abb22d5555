#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

#include <array>

namespace varomint {

// The appearance forced on panels; `automatic` follows the application's override. The case
// is the one whose raw value is not its name: it is stored as "app" (`auto` cannot name a case
// in C++).
enum class PanelColorSchemeOverride { automatic, light, dark };

struct PanelColorSchemeOverrideSettingsTraits {
    static constexpr EnumForm form = EnumForm::rawValue;
    static constexpr std::array<EnumCase<PanelColorSchemeOverride>, 3> cases{{
        {PanelColorSchemeOverride::automatic, QLatin1StringView("app")},
        {PanelColorSchemeOverride::light, QLatin1StringView("light")},
        {PanelColorSchemeOverride::dark, QLatin1StringView("dark")},
    }};
};
constexpr PanelColorSchemeOverrideSettingsTraits settingsEnumTraits(PanelColorSchemeOverride) { return {}; }

// The title shown for the case, localized each time it is asked for.
QString displayName(PanelColorSchemeOverride value);

}  // namespace varomint
