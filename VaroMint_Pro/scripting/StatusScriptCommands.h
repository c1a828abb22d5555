#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <memory>

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// get status, list profiles, switch profile and set dock position.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeStatusScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host);

}  // namespace varomint
