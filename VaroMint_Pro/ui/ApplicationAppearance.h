#pragma once

#include "VaroMint_Pro/settingsvalues/AppColorSchemeOverride.h"

namespace platform {
class Application;
}

namespace varomint {

// Gives the whole application the appearance the override asks for: light or dark by name, or
// none so that it follows the system. [main]
void applyAppColorScheme(platform::Application& application, AppColorSchemeOverride scheme);

}  // namespace varomint
