#pragma once

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/scripting/AutomationCommandError.h"

#include <QString>

#include <expected>

namespace platform {
class Screens;
}

namespace varomint {

class ScreenFunctionsState;

// The connected screen a script names: "main" (in any case) for the main screen, else the first
// screen with exactly that stable identifier, else the one screen whose name matches ignoring
// case and diacritical marks (identifiers as the screen functions over `screenMemory` know them).
// Several such names are ambiguous; none is not found.
[[nodiscard]] std::expected<platform::Screen, AutomationCommandError> resolveDisplaySpecifier(
    const QString& text, platform::Screens& screens, ScreenFunctionsState& screenMemory);

}  // namespace varomint
