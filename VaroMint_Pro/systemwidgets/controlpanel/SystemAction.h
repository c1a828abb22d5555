#pragma once

#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QString>

namespace platform {
class Platform;
}

namespace varomint {

// The buttons of the control panel drawer's power row, in the order the drawer shows them
// (allCases). Stored by its raw value.
enum class SystemAction { lockScreen, restart, shutDown };
VAROMINT_SETTINGS_ENUM(SystemAction, rawValue, lockScreen, restart, shutDown);

// Localized help text of the action's button.
QString tooltip(SystemAction action);
// The symbol of the action's button.
QString symbolName(SystemAction action);
// The script that carries the action out, handed to the system's script tool.
QString appleScript(SystemAction action);

// Carries the action out: locking at once, restarting and shutting down only after the user
// confirmed in a modal alert, which this waits for. The script runs in the background and is
// not watched. Reports nothing. [main]
void perform(platform::Platform& platform, SystemAction action);
void perform(SystemAction action);

}  // namespace varomint
