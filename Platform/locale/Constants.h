#pragma once

#include <QLatin1StringView>

namespace platform {

// The translation context of the program's texts (the strings table's name).
inline constexpr QLatin1StringView kLocalizableTable{"Localizable"};
// The language of the texts in the code.
inline constexpr QLatin1StringView kDevelopmentLanguage{"en"};

}  // namespace platform
