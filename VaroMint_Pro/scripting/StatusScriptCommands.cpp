#include "VaroMint_Pro/scripting/StatusScriptCommands.h"

#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"

namespace varomint {

std::unique_ptr<ScriptCommand> makeStatusScriptCommand(const ScriptCommandEntry&, ScriptingHost*) { return nullptr; }

}  // namespace varomint
