#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <memory>

namespace varomint {

struct ScriptCommandEntry;

// A new command object for one event of the entry's command.
std::unique_ptr<ScriptCommand> makeScriptCommand(const ScriptCommandEntry& entry);

}  // namespace varomint
