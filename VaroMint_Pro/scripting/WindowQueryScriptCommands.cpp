#include "VaroMint_Pro/scripting/WindowQueryScriptCommands.h"

#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"

namespace varomint {

std::unique_ptr<ScriptCommand> makeWindowQueryScriptCommand(const ScriptCommandEntry&, ScriptingHost*) { return nullptr; }

}  // namespace varomint
