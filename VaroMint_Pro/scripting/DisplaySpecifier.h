#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QString>

#include <expected>

namespace platform {
class Screens;
}

namespace varomint {

// The connected screen a script names: "main" (in any case) for the main screen, else the first
// screen with exactly that stable identifier, else the one screen whose name matches ignoring
// case and diacritical marks. Several such names are ambiguous; none is not found.
[[nodiscard]] std::expected<platform::Screen, AutomationCommandError> resolveDisplaySpecifier(const QString& text,
                                                                                platform::Screens& screens);

}  // namespace varomint
