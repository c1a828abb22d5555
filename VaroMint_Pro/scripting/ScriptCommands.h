#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <memory>

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// A new command object for one event of the entry's command; `host` is the running program,
// none before it is installed. None for an entry that no command answers.
std::unique_ptr<ScriptCommand> makeScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host);

}  // namespace varomint
