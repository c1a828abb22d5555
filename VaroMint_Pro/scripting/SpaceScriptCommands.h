#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <memory>

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// list spaces, move window and move window to current space.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeSpaceScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host);

}  // namespace varomint
