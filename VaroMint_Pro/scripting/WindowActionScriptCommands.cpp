#include "VaroMint_Pro/scripting/WindowActionScriptCommands.h"

#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"

namespace varomint {

std::unique_ptr<ScriptCommand> makeWindowActionScriptCommand(const ScriptCommandEntry&, ScriptingHost*) { return nullptr; }

}  // namespace varomint
