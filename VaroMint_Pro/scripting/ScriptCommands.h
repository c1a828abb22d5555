#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <memory>

namespace quellarix {
class Quellarix;
}

namespace varomint {

class DockProfileManager;
struct ScriptCommandEntry;
class ScriptingHost;
class ScreenFunctionsState;

// A new command object for one event of the entry's command; `host` is the running program,
// none before it is installed, and `profiles` the dock profiles the profile commands read and
// switch, `facade` the window library the window, space and application commands read, and
// `screenMemory` the screen functions' memory the display commands name displays by. None for an
// entry that no command answers.
std::unique_ptr<ScriptCommand> makeScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host,
                                                 DockProfileManager& profiles, quellarix::Quellarix& facade,
                                                 ScreenFunctionsState& screenMemory);

}  // namespace varomint
