#pragma once

#include "VaroMint_Pro/scripting/ScriptCommand.h"

#include <memory>

namespace varomint {

struct ScriptCommandEntry;
class ScriptingHost;

// list windows, get windows, get window and get active window.
// A new command object for the entry, or none when the entry is not one of them.
std::unique_ptr<ScriptCommand> makeWindowQueryScriptCommand(const ScriptCommandEntry& entry, ScriptingHost* host);

}  // namespace varomint
