#pragma once

#include <QLatin1StringView>

#include <optional>

namespace varomint {

enum class ColorScheme { light, dark };

// The scheme of a named appearance ("NSAppearanceNameAqua" light, anything else dark); without
// one, `system`.
ColorScheme colorSchemeFor(std::optional<QLatin1StringView> appearance, ColorScheme system);

// The system's scheme, from the application palette's window colour.
ColorScheme systemColorScheme();

}  // namespace varomint
