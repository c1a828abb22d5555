#include "VaroMint_Pro/scripting/ScriptCommands.h"

#include "VaroMint_Pro/scripting/GetHelpScriptCommand.h"
#include "VaroMint_Pro/scripting/PendingScriptCommand.h"

namespace varomint {

std::unique_ptr<ScriptCommand> makeScriptCommand(const ScriptCommandEntry& entry) {
    if (entry.className == u"VMPGetHelpScriptCommand") return std::make_unique<GetHelpScriptCommand>();
    return std::make_unique<PendingScriptCommand>(entry);
}

}  // namespace varomint
