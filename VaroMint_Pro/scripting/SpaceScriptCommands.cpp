#include "VaroMint_Pro/scripting/SpaceScriptCommands.h"

#include "VaroMint_Pro/scripting/ScriptCommandEntry.h"

namespace varomint {

std::unique_ptr<ScriptCommand> makeSpaceScriptCommand(const ScriptCommandEntry&, ScriptingHost*) { return nullptr; }

}  // namespace varomint
