#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

#include <array>

namespace varomint {

// How scrolling over the dock's profile button, and over the file tray page switcher, changes
// the selection: through a picker above the dock, or in place. Stored in settings as the JSON
// text of its raw value.
enum class ProfileButtonMode { panel, inline_ };

// Written by hand: the raw value "inline" is a C++ keyword, so the case is spelt `inline_`.
struct ProfileButtonModeSettingsTraits {
    static constexpr EnumForm form = EnumForm::json;
    static constexpr std::array<EnumCase<ProfileButtonMode>, 2> cases{{
        {ProfileButtonMode::panel, QLatin1StringView("panel")},
        {ProfileButtonMode::inline_, QLatin1StringView("inline")},
    }};
};
[[maybe_unused]] constexpr ProfileButtonModeSettingsTraits settingsEnumTraits(ProfileButtonMode) { return {}; }

// Localized title for the settings picker.
QString title(ProfileButtonMode mode);

}  // namespace varomint
