#include "VaroMint_Pro/scripting/ApplicationScriptCommands.h"

#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"

namespace varomint {

std::unique_ptr<ScriptCommand> makeApplicationScriptCommand(const ScriptCommandEntry&, ScriptingHost*) { return nullptr; }

}  // namespace varomint
